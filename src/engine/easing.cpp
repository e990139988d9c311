/*
 * Finds easing curves by enum value or by name through one table, whose order must match Ease
 * because the enum value is the index: "easeOutBack" is found at index 2 and becomes
 * Ease::OutBack, which is also 2.
 */
#include "engine/easing.hpp"

#include <array>

#include "engine/easing_curves.hpp"

namespace engine {
namespace {

using namespace curves;

struct EaseEntry {
    std::string_view name;
    float (*fn)(float);
};

// Indexed by Ease.
constexpr std::array<EaseEntry, 7> kEases{{
    {"linear", linear},
    {"easeOutBounce", outBounce},
    {"easeOutBack", outBack},
    {"easeInBack", inBack},
    {"easeOutSine", outSine},
    {"easeOutElastic", outElastic},
    {"easeOutExpo", outExpo},
}};

}  // namespace

float ease(Ease kind, float t) { return kEases[static_cast<std::size_t>(kind)].fn(t); }

std::string_view easeName(Ease kind) { return kEases[static_cast<std::size_t>(kind)].name; }

// An unknown name returns false and leaves `out` untouched.
bool easeFromName(std::string_view name, Ease& out) {
    for (std::size_t i = 0; i < kEases.size(); ++i)
        if (kEases[i].name == name) {
            out = static_cast<Ease>(i);
            return true;
        }
    return false;
}

}  // namespace engine

#include "engine/easing.hpp"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kBack = 1.70158f;  // Penner's overshoot, about 10%
constexpr float kPi = std::numbers::pi_v<float>;

float linear(float t) { return t; }

float outBounce(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) { t -= 1.5f / 2.75f; return 7.5625f * t * t + 0.75f; }
    if (t < 2.5f / 2.75f) { t -= 2.25f / 2.75f; return 7.5625f * t * t + 0.9375f; }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float outBack(float t) {
    t -= 1;
    return t * t * ((kBack + 1) * t + kBack) + 1;
}

float inBack(float t) { return t * t * ((kBack + 1) * t - kBack); }

float outSine(float t) { return std::sin(t * kPi / 2); }

// Period 0.3 and amplitude 1, the equation's defaults.
float outElastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    constexpr float period = 0.3f;
    return std::pow(2.0f, -10 * t) * std::sin((t - period / 4) * (2 * kPi) / period) + 1;
}

// Penner's form with its exact end: 1 - 2^(-10 t), but 1 at t = 1.
float outExpo(float t) { return t >= 1 ? 1.0f : 1 - std::pow(2.0f, -10 * t); }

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

bool easeFromName(std::string_view name, Ease& out) {
    for (std::size_t i = 0; i < kEases.size(); ++i)
        if (kEases[i].name == name) {
            out = static_cast<Ease>(i);
            return true;
        }
    return false;
}

}  // namespace engine

#include "engine/answer.hpp"

#include <cmath>
#include <numbers>

#include "engine/game_object.hpp"

namespace engine {
namespace {

struct LookShape {
    std::string_view name;
    double seconds;
    float degrees;  // widest turn
    float hop;      // highest hop, world units
    float swell;    // growth at the start, a share of the size (a round button shows no turn)
    float glow;     // lightening at the start
    double hertz;   // swings, or hops, a second
};

// Indexed by AnswerLook. Each fades out evenly to nothing at its end.
constexpr LookShape kLooks[] = {
    {"wiggle", 0.45, 8, 0, 0.08f, 0, 6},
    {"wave", 0.8, 10, 0, 0, 0, 2.5},
    {"bounce", 0.75, 0, 0.22f, 0, 0, 4},
    {"glow", 0.6, 0, 0, 0, 0.3f, 0},
};

const LookShape& shape(AnswerLook look) { return kLooks[static_cast<int>(look)]; }

}  // namespace

std::string_view answerLookName(AnswerLook look) { return shape(look).name; }
double answerSeconds(AnswerLook look) { return shape(look).seconds; }

Affine answerPose(AnswerLook look, double age, Vec3 pivot) {
    const LookShape& s = shape(look);
    if (age < 0 || age >= s.seconds) return {};
    const double fade = 1 - age / s.seconds, phase = 2 * std::numbers::pi * s.hertz * age;
    const auto turn = static_cast<float>(s.degrees * std::numbers::pi / 180 * std::cos(phase) * fade);
    const auto hop = static_cast<float>(s.hop * std::abs(std::sin(phase / 2 + std::numbers::pi / 6)) * fade);
    const auto grow = static_cast<float>(1 + s.swell * fade);
    const float c = std::cos(turn) * grow, sn = std::sin(turn) * grow;
    // About the pivot: p' = grow R (p - pivot) + pivot + (0, hop).
    return {c, sn, -sn, c, pivot.x - (c * pivot.x - sn * pivot.y), pivot.y + hop - (sn * pivot.x + c * pivot.y), 0};
}

float answerGlow(AnswerLook look, double age) {
    const LookShape& s = shape(look);
    if (age < 0 || age >= s.seconds) return 0;
    return static_cast<float>(s.glow * (1 - age / s.seconds));
}

}  // namespace engine

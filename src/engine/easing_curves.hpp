#pragma once
// Penner's easing equations as inline functions, for loops that run one for every tween of a
// frame: `ease` (easing.hpp) goes through a table, `eased` here through a switch the compiler
// can open up in place.

#include <cmath>
#include <numbers>

#include "engine/easing.hpp"

namespace engine::curves {

inline constexpr float kBack = 1.70158f;  // Penner's overshoot, about 10%
inline constexpr float kPi = std::numbers::pi_v<float>;

inline float linear(float t) { return t; }

inline float outBounce(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

inline float outBack(float t) {
    t -= 1;
    return t * t * ((kBack + 1) * t + kBack) + 1;
}

inline float inBack(float t) { return t * t * ((kBack + 1) * t - kBack); }

inline float outSine(float t) { return std::sin(t * kPi / 2); }

// Period 0.3 and amplitude 1, the equation's defaults.
inline float outElastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    constexpr float period = 0.3f;
    return std::pow(2.0f, -10 * t) * std::sin((t - period / 4) * (2 * kPi) / period) + 1;
}

// Penner's form with its exact end: 1 - 2^(-10 t), but 1 at t = 1.
inline float outExpo(float t) { return t >= 1 ? 1.0f : 1 - std::pow(2.0f, -10 * t); }

inline float eased(Ease kind, float t) {
    switch (kind) {
        case Ease::Linear:
            return linear(t);
        case Ease::OutBounce:
            return outBounce(t);
        case Ease::OutBack:
            return outBack(t);
        case Ease::InBack:
            return inBack(t);
        case Ease::OutSine:
            return outSine(t);
        case Ease::OutElastic:
            return outElastic(t);
        case Ease::OutExpo:
            return outExpo(t);
    }
    return t;
}

}  // namespace engine::curves

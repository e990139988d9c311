#pragma once
// Penner's easing equations on normalised time: f(0) = 0, f(1) = 1.

#include <cstdint>
#include <string_view>

namespace engine {

enum class Ease : std::uint8_t { Linear, OutBounce, OutBack, InBack, OutSine, OutElastic, OutExpo };

float ease(Ease kind, float t);
std::string_view easeName(Ease kind);
bool easeFromName(std::string_view name, Ease& out);

}  // namespace engine

#pragma once
// How a held button looks, in the scene and over it: a little lower and a little darker, so a
// small finger feels it go in.

#include "engine/vec.hpp"

namespace frontend {

inline constexpr float kPressedDip = 0.05f;     // world units, in the scene
inline constexpr float kOverlayPressedDip = 4;  // overlay units, about as far on screen
inline constexpr float kPressedShade = 0.8f;    // the share of the colour that stays

inline engine::Colour pressedColour(engine::Colour c) {
    return {c.r * kPressedShade, c.g * kPressedShade, c.b * kPressedShade, c.a};
}

}  // namespace frontend

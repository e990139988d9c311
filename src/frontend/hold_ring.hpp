#pragma once
// The ring of lamps round a button that must be held (the grown-ups' buttons): the lamps light
// one after another, clockwise from the top, as the hold fills, and go out again when it lets go.
// Worked out in any units whose y runs down (view pixels, overlay units).

#include <array>

#include "frontend/overlay.hpp"

namespace frontend {

inline constexpr int kHoldLamps = 12;

struct HoldLamp {
    engine::Vec2 centre;
    float lit;  // 0 out, 1 fully lit; the lamp lighting now is in between
};

using HoldRing = std::array<HoldLamp, kHoldLamps>;

// The lamps on the rounded rectangle `margin` outside `box`, its corners as round as its shorter
// side allows (a circle round a square box), at `progress` from 0 to 1.
HoldRing holdRing(const OverlayRect& box, float margin, double progress);

// The lamp's art (collection "window") and its look while out.
inline constexpr const char* kHoldLampCollection = "window";
inline constexpr const char* kHoldLampName = "hold_lamp";
inline constexpr engine::Colour kHoldLampOut{0.42f, 0.4f, 0.5f, 0.6f};

}  // namespace frontend

/*
 * Spaces lamps evenly around a box and lights them in turn as progress grows. holdRing() widens
 * the box, measures its rounded outline and gives each lamp a distance along it, which
 * alongOutline() turns into a point by walking the straights and corners clockwise.
 */
#include "frontend/hold_ring.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace frontend {
namespace {

// The point `s` along the rounded rectangle's outline, clockwise from the middle of its top.
engine::Vec2 alongOutline(const OverlayRect& r, float radius, float s) {
    const float straightX = r.w - 2 * radius, straightY = r.h - 2 * radius;
    const float arc = std::numbers::pi_v<float> / 2 * radius;
    // In the order the walk meets them, from the top right; each entry of `straights` is the side
    // that follows that corner. The last is the whole top, of which a distance within the outline
    // uses only the first half.
    const engine::Vec2 centres[] = {{r.x + r.w - radius, r.y + radius},
                                    {r.x + r.w - radius, r.y + r.h - radius},
                                    {r.x + radius, r.y + r.h - radius},
                                    {r.x + radius, r.y + radius}};
    const float straights[] = {straightY, straightX, straightY, straightX};
    // The first half of the top, then for each corner its arc and the straight after it.
    if (s < straightX / 2) return {r.x + r.w / 2 + s, r.y};
    s -= straightX / 2;
    for (int corner = 0; corner < 4; ++corner) {
        const engine::Vec2 c = centres[corner];
        // With a radius of 0 this is never true, so the division by `arc` is not reached.
        if (s < arc) {
            // Each corner turns a quarter circle on from straight up: halfway round corner 1 gives
            // 45 degrees, towards the bottom right.
            const float angle =
                -std::numbers::pi_v<float> / 2 + (static_cast<float>(corner) + s / arc) * std::numbers::pi_v<float> / 2;
            return {c.x + radius * std::cos(angle), c.y + radius * std::sin(angle)};
        }
        s -= arc;
        if (s < straights[corner]) {
            switch (corner) {
                case 0:
                    return {r.x + r.w, r.y + radius + s};
                case 1:
                    return {r.x + r.w - radius - s, r.y + r.h};
                case 2:
                    return {r.x, r.y + r.h - radius - s};
                default:
                    return {r.x + radius + s, r.y};
            }
        }
        s -= straights[corner];
    }
    // Reached when the distance is the whole outline or more: back at the start.
    return {r.x + r.w / 2, r.y};
}

}  // namespace

HoldRing holdRing(const OverlayRect& box, float margin, double progress) {
    const OverlayRect r{box.x - margin, box.y - margin, box.w + 2 * margin, box.h + 2 * margin};
    // Half the shorter side, so the ends are semicircles. A 100 by 40 box with margin 5 becomes
    // 110 by 50, with radius 25 and straights of 60 and 0.
    const float radius = std::min(r.w, r.h) / 2;
    const float length = 2 * (r.w - 2 * radius) + 2 * (r.h - 2 * radius) + 2 * std::numbers::pi_v<float> * radius;
    HoldRing ring;
    for (int i = 0; i < kHoldLamps; ++i) {
        // Lamps fill one after another. If there were 8, progress 0.4 would give 3.2: three fully
        // lit, the fourth at 0.2, the others dark.
        const float lit = static_cast<float>(std::clamp(progress * kHoldLamps - i, 0.0, 1.0));
        // The half step puts the top's middle between the last lamp and the first.
        ring[static_cast<std::size_t>(i)] = {
            alongOutline(r, radius, length * (static_cast<float>(i) + 0.5f) / kHoldLamps), lit};
    }
    return ring;
}

}  // namespace frontend

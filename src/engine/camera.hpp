#pragma once
// The scene's orthographic main camera and the view it is shown in (screen pixels, origin top left).

#include "engine/vec.hpp"

namespace engine {

struct Camera {
    Vec3 position{0, 0, -10};
    float orthographicSize = 5;  // half the view's height in world units
    float aspect = 16.0f / 9.0f;

    float halfWidth() const { return orthographicSize * aspect; }

    // Screen to world for a view of `viewport` pixels; a depth of 0 gives the camera's depth. A view
    // with no pixels (a window shrunk to nothing) has no points but its centre.
    Vec3 screenToWorld(Vec3 screen, Vec2 viewport) const {
        if (!(viewport.x > 0 && viewport.y > 0)) return {position.x, position.y, position.z + screen.z};
        return {position.x + (screen.x / viewport.x - 0.5f) * 2 * halfWidth(),
                position.y + (0.5f - screen.y / viewport.y) * 2 * orthographicSize, position.z + screen.z};
    }
    Vec2 worldToScreen(Vec3 world, Vec2 viewport) const {
        return {((world.x - position.x) / (2 * halfWidth()) + 0.5f) * viewport.x,
                (0.5f - (world.y - position.y) / (2 * orthographicSize)) * viewport.y};
    }
};

}  // namespace engine

#pragma once
// World units to pixels of the view, through the scene's camera.

#include "engine/camera.hpp"
#include "engine/game_object.hpp"
#include "frontend/quad.hpp"

namespace frontend {

struct ViewMapping {
    engine::Camera camera;
    engine::Vec2 viewport;  // the view in pixels

    float pixelsPerUnit() const { return viewport.y / (2 * camera.orthographicSize); }
    engine::Vec2 toView(engine::Vec3 world) const { return camera.worldToScreen(world, viewport); }

    // The local rectangle [x0, x1] x [y0, y1] (y up) under `m`, as view corners from its top-left.
    Corners corners(const engine::Affine& m, float x0, float y0, float x1, float y1) const {
        return {toView(m.apply({x0, y1, 0})), toView(m.apply({x1, y1, 0})), toView(m.apply({x1, y0, 0})),
                toView(m.apply({x0, y0, 0}))};
    }
};

// How much `m` stretches its x and y axes.
inline engine::Vec2 axisScale(const engine::Affine& m) { return {std::hypot(m.a, m.b), std::hypot(m.c, m.d)}; }

}  // namespace frontend

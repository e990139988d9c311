#pragma once
// The game's view inside a window of any size: the largest rectangle of the view's aspect,
// centred, with bars on the other axis. All sizes are in output pixels.

#include <array>

#include "engine/vec.hpp"

namespace frontend {

struct ViewRect {
    int x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const ViewRect&, const ViewRect&) = default;
};

// The letterboxed view for a window of `width` x `height` pixels.
ViewRect letterbox(int width, int height, float aspect);

// The bars about `view` in a window of `width` x `height` pixels: left, right, above, below, each
// empty where there is none; with the view they cover the window once.
std::array<ViewRect, 4> letterboxBars(int width, int height, const ViewRect& view);

// A window pixel relative to the view's top-left corner (outside the view it lies beyond 0..w, 0..h).
engine::Vec2 windowToView(const ViewRect& view, engine::Vec2 windowPixel);

}  // namespace frontend

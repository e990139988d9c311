/*
 * Fits the view into the window in whole pixels and derives the bars from the result, so that view
 * and bars meet without gaps or overlap.
 */
#include "frontend/letterbox.hpp"

#include <algorithm>
#include <cmath>

namespace frontend {

ViewRect letterbox(int width, int height, float aspect) {
    if (width <= 0 || height <= 0 || aspect <= 0) return {};
    int w = width;
    // Full width is tried first: 1024 x 768 at 16:9 gives a height of 576 and y 96. In 1280 x 600
    // the height would be 720, so the width becomes 1067 instead.
    int h = static_cast<int>(std::lround(static_cast<float>(width) / aspect));
    if (h > height) {
        h = height;
        w = std::min(width, static_cast<int>(std::lround(static_cast<float>(height) * aspect)));
    }
    return {(width - w) / 2, (height - h) / 2, w, h};
}

std::array<ViewRect, 4> letterboxBars(int width, int height, const ViewRect& view) {
    // The far bars take what remains, including an odd pixel: 106 on the left, 107 on the right in
    // that second case.
    const int right = view.x + view.w, bottom = view.y + view.h;
    return {ViewRect{0, 0, view.x, height}, ViewRect{right, 0, width - right, height},
            ViewRect{view.x, 0, view.w, view.y}, ViewRect{view.x, bottom, view.w, height - bottom}};
}

engine::Vec2 windowToView(const ViewRect& view, engine::Vec2 windowPixel) {
    return {windowPixel.x - static_cast<float>(view.x), windowPixel.y - static_cast<float>(view.y)};
}

}  // namespace frontend

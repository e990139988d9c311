/*
 * Builds one middle rectangle, then a mirrored pair of rows, top and bottom, for each step of the
 * arcs. Neighbouring arc rows round the same edge value, so one ends on the pixel where the next
 * begins.
 */
#include "frontend/rounded_rows.hpp"

#include <algorithm>
#include <cmath>

namespace frontend {

RoundedRows::RoundedRows(float x0, float y0, float x1, float y1, float radius) {
    const float r = std::clamp(radius, 0.0f, std::min(x1 - x0, y1 - y0) / 2);
    // Radius 10.5 gives 11 rows of about 0.95 pixels; radius 128 gives 64 rows of 2.
    const auto arcRows = static_cast<std::size_t>(std::min(std::ceil(r), static_cast<float>(kMaxArcRows)));
    const float rowHeight = arcRows > 0 ? r / static_cast<float>(arcRows) : 0;
    const float middleTop = std::round(y0 + r), middleBottom = std::round(y1 - r);
    add({x0, middleTop, x1 - x0, middleBottom - middleTop});
    for (std::size_t i = 0; i < arcRows; ++i) {
        const float dy = r - (static_cast<float>(i) + 0.5f) * rowHeight;  // from the arcs' centre line
        // For radius 10 the first row has dy 9.5 and inset 10 - sqrt(9.75), about 6.9.
        const float inset = r - std::sqrt(std::max(0.0f, r * r - dy * dy));
        const float outer = static_cast<float>(i) * rowHeight, inner = static_cast<float>(i + 1) * rowHeight;
        const float top = std::round(y0 + outer), belowTop = std::round(y0 + inner);
        const float aboveBottom = std::round(y1 - inner), bottom = std::round(y1 - outer);
        add({x0 + inset, top, x1 - x0 - 2 * inset, belowTop - top});
        add({x0 + inset, aboveBottom, x1 - x0 - 2 * inset, bottom - aboveBottom});
    }
}

// SDL's software renderer fills an empty rectangle as one pixel: over a row already filled, a seam.
void RoundedRows::add(const SDL_FRect& row) {
    // One middle and at most 64 pairs arrive, the 129 that `rects_` holds.
    if (row.w > 0 && row.h > 0) rects_[count_++] = row;
}

}  // namespace frontend

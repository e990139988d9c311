#pragma once
// A rounded rectangle as rows of rectangles, for renderers that fill rectangles fast: the middle
// in one, each row of the rounded ends inset by its corners' arcs. Rows lie on whole pixels, so
// that no pixel row is left out or covered twice (a translucent fill would darken there).

#include <array>
#include <cstddef>
#include <span>

#include <SDL_rect.h>

namespace frontend {

class RoundedRows {
public:
    static constexpr std::size_t kMaxArcRows = 64;  // rows of a rounded end at most; larger radii take taller rows

    // The rectangle from (x0, y0) to (x1, y1) in pixels with corners of `radius` pixels (at most
    // half its shorter side).
    RoundedRows(float x0, float y0, float x1, float y1, float radius);

    std::span<const SDL_FRect> rows() const { return {rects_.data(), count_}; }

private:
    void add(const SDL_FRect& row);

    std::array<SDL_FRect, 2 * kMaxArcRows + 1> rects_;
    std::size_t count_ = 0;
};

}  // namespace frontend

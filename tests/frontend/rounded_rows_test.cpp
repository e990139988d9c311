#include "frontend/rounded_rows.hpp"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace frontend {
namespace {

struct Case {
    float x0, y0, x1, y1, radius;
};

// How many rows cover each pixel row of the rectangle's middle column.
std::vector<int> coverAtMiddle(const RoundedRows& shape, int top, int bottom, float middle) {
    std::vector<int> cover(static_cast<std::size_t>(bottom - top), 0);
    for (const SDL_FRect& row : shape.rows()) {
        EXPECT_EQ(row.y, std::round(row.y));
        EXPECT_EQ(row.h, std::round(row.h));
        EXPECT_GE(row.h, 1) << "SDL's software renderer fills an empty row as one pixel";
        if (row.x > middle || row.x + row.w < middle) continue;
        for (int y = static_cast<int>(row.y); y < static_cast<int>(row.y + row.h); ++y)
            if (y >= top && y < bottom) ++cover[static_cast<std::size_t>(y - top)];
    }
    return cover;
}

// A translucent fill blends each row on its own: a pixel row covered twice comes out darker, one
// left out shows what is under it. Large radii (a 2560x1440 window's ad button) take rows taller
// than a pixel, fractional scales put their edges between pixels.
TEST(RoundedRows, CoverEachPixelRowOfTheRectangleOnce) {
    const Case cases[] = {{0, 0, 100, 40, 0},
                          {10.5f, 3.25f, 90.75f, 43.5f, 6.5f},
                          {100, 100, 620, 260, 80},
                          {930.2f, 1010.7f, 1489.9f, 1139.3f, 64.3f},
                          {0, 0, 300, 200, 150},
                          {5, 5, 45.4f, 25.6f, 10.3f},
                          {524.2f, 285.1f, 754.6f, 515.5f, 115.2f}};  // a circle, as the paused mark's disc
    for (const Case& c : cases) {
        const RoundedRows shape(c.x0, c.y0, c.x1, c.y1, c.radius);
        const int top = static_cast<int>(std::round(c.y0)), bottom = static_cast<int>(std::round(c.y1));
        const std::vector<int> cover = coverAtMiddle(shape, top, bottom, (c.x0 + c.x1) / 2);
        for (std::size_t i = 0; i < cover.size(); ++i)
            EXPECT_EQ(cover[i], 1) << "radius " << c.radius << ", pixel row " << top + static_cast<int>(i);
    }
}

// A circle: its top and bottom rows are short chords, the rows at its middle nearly its width.
TEST(RoundedRows, EndsAreInsetAlongTheArc) {
    const RoundedRows shape(0, 0, 100, 100, 50);
    float narrowest = 100, widest = 0;
    for (const SDL_FRect& row : shape.rows()) {
        EXPECT_NEAR(row.x + row.w / 2, 50, 1e-3f);
        if (row.h > 0) narrowest = std::min(narrowest, row.w), widest = std::max(widest, row.w);
    }
    EXPECT_NEAR(narrowest, 2 * std::sqrt(50.0f * 50 - 49.5f * 49.5f), 0.01f);
    EXPECT_NEAR(widest, 100, 0.01f);
}

}  // namespace
}  // namespace frontend

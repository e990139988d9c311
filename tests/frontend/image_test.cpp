/*
 * Checks the path from an SVG file to drawable pixels: choosing a raster size, rasterising at that
 * size, and turning premultiplied colour back into straight colour. Pixels are packed as
 * 0xAARRGGBB and stored row by row. A failed load leaves the image empty and fills in the error
 * text, so the tests assert the image before they look inside it.
 */
#include <gtest/gtest.h>

#include "fixture_scene.hpp"
#include "frontend/image.hpp"
#include "frontend/raster_size.hpp"
#include "frontend/svg_raster.hpp"

namespace frontend {
namespace {

const std::string kArt = frontend_test::kFixtureContent + "/art/";

TEST(Unpremultiply, RestoresStraightColour) {
    std::vector<std::uint32_t> pixels{
        0xff102030,  // opaque: unchanged
        0x80800000,  // half-transparent full red, premultiplied
        0x40004000,  // quarter-transparent full green
        0x00123456,  // transparent: no colour
        0x01010101,  // the faintest white
    };
    // With alpha above 0 a channel becomes channel * 255 / alpha: 0x80 at alpha 0x80 gives 255,
    // and so does 1 at alpha 1. Alpha 0 leaves nothing to divide by, so that pixel must come out
    // as plain 0.
    unpremultiply(pixels);
    EXPECT_EQ(pixels[0], 0xff102030u);
    EXPECT_EQ(pixels[1], 0x80ff0000u);
    EXPECT_EQ(pixels[2], 0x4000ff00u);
    EXPECT_EQ(pixels[3], 0x00000000u);
    EXPECT_EQ(pixels[4], 0x01ffffffu);
}

TEST(RasteriseSvg, DrawsAtTheAskedSizeInStraightColour) {
    const Raster red = rasteriseSvg(kArt + "red.svg", 30, 20);
    ASSERT_TRUE(red.image) << red.error;
    EXPECT_EQ(red.image->width, 30);
    EXPECT_EQ(red.image->height, 20);
    // The square document is stretched to fill the rectangle, corners included.
    EXPECT_EQ(red.image->pixels[0], 0xffff0000u);
    EXPECT_EQ(red.image->pixels[20 * 30 - 1], 0xffff0000u);

    const Raster faint = rasteriseSvg(kArt + "faint_green.svg", 8, 8);
    ASSERT_TRUE(faint.image) << faint.error;
    const std::uint32_t p = faint.image->pixels[4 * 8 + 4];
    EXPECT_NEAR(static_cast<int>(p >> 24), 64, 1);
    EXPECT_EQ((p >> 8) & 0xff, 0xffu);  // not the premultiplied 0x40
}

TEST(RasteriseSvg, ReportsMissingAndBrokenFiles) {
    for (const char* file : {"no_such_file.svg", "broken.svg"}) {
        const Raster r = rasteriseSvg(kArt + file, 10, 10);
        EXPECT_FALSE(r.image) << file;
        EXPECT_FALSE(r.error.empty()) << file;
    }
}

TEST(SvgSize, ReadsTheIntrinsicSize) {
    const auto size = svgSize(kArt + "wide.svg");
    ASSERT_TRUE(size);
    EXPECT_EQ(size->x, 40);
    EXPECT_EQ(size->y, 10);
    EXPECT_FALSE(svgSize(kArt + "broken.svg"));
}

TEST(RasterSize, IsTheOnScreenSizeWithScalesInSteps) {
    EXPECT_EQ(rasterSize({2, 1}, 72, {1, 1}), (RasterSize{144, 72}));
    EXPECT_EQ(rasterSize({2, 1}, 72, {-1, 1}), (RasterSize{144, 72}));  // mirrored
    // The scale multiplies the extents: 2 * 72 * 2 = 288 wide and 1 * 72 * 0.5 = 36 high. In the
    // next two checks a zero size still gives one pixel, and 72000 pixels are cut to the maximum.
    EXPECT_EQ(rasterSize({2, 1}, 72, {2, 0.5f}), (RasterSize{288, 36}));
    EXPECT_EQ(rasterSize({0, 0}, 72, {1, 1}), (RasterSize{1, 1}));
    EXPECT_EQ(rasterSize({1000, 1000}, 72, {1, 1}), (RasterSize{kMaxRasterExtent, kMaxRasterExtent}));
    // A scale tween passes through a few cached sizes, each within 5% of the true size.
    int sizes = 0, last = 0;
    for (float s = 0.5f; s <= 2.0f; s += 0.001f) {
        const int w = rasterSize({1, 1}, 100, {s, s}).width;
        EXPECT_NEAR(static_cast<float>(w), 100 * s, 100 * s * 0.05f + 1);
        // Since last starts at 0 the first width counts too, and returning to an earlier width
        // would count again.
        sizes += w != last;
        last = w;
    }
    EXPECT_LE(sizes, 17);
}

}  // namespace
}  // namespace frontend

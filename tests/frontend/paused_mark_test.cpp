// The paused mark: while shown, the picture is dimmed under the pause symbol in its middle; hidden,
// it draws nothing and the picture is the game's own.

#include "frontend/paused_mark.hpp"

#include <gtest/gtest.h>

#include "fixture_scene.hpp"
#include "frontend/pictures.hpp"

namespace frontend {
namespace {

// Pixels are 0xAARRGGBB, so shift 16 reads red, 8 green and 0 blue.
int channel(std::uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xff); }
// The sum runs from 0 to 765 for white; alpha is left out.
int brightness(std::uint32_t pixel) { return channel(pixel, 0) + channel(pixel, 8) + channel(pixel, 16); }

TEST(PausedMark, DimsThePictureUnderThePauseSymbolOnlyWhileShown) {
    engine::EngineConfig config = frontend_test::fixtureConfig();
    config.collections.add("window", "paused_mark", "window/paused_mark.svg");
    engine::Engine engine(config);
    engine.boot();
    // Declared outside the loop because each Pictures goes on using it after addOverlay: a call to
    // show takes effect at the next draw.
    PausedMark mark;
    for (const engine::Vec2 size : {engine::Vec2{1280, 720}, engine::Vec2{900, 506}}) {
        SCOPED_TRACE(size.x);
        Pictures pictures(static_cast<int>(size.x), static_cast<int>(size.y), frontend_test::kFixtureContent);
        pictures.addOverlay(mark);
        // Overlay units scale with the height alone: 506 pixels over 720 units is about 0.70
        // pixels a unit. The width is divided by the same factor to give disc the canvas in units.
        const float toPixels = size.y / kOverlayHeight;
        const OverlayRect disc = PausedMark::disc({size.x / toPixels, kOverlayHeight});
        // A point of the symbol's 100 x 100 drawing.
        const auto symbolAt = [&](float x, float y) {
            return pictures.pixel(static_cast<int>((disc.x + disc.w * x / 100) * toPixels),
                                  static_cast<int>((disc.y + disc.h * y / 100) * toPixels));
        };
        // The mark is still shown from the previous size, so it has to be hidden first.
        mark.show(false);
        pictures.draw(engine);
        EXPECT_EQ(symbolAt(50, 50), frontend_test::kBackground);
        mark.show(true);
        testing::internal::CaptureStderr();
        pictures.draw(engine);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the symbol's art is drawn";
        // The background adds up to 32 + 64 + 96 = 192, so the dimmed corner must stay below 115.
        const int background = brightness(frontend_test::kBackground);
        EXPECT_LT(brightness(pictures.pixel(10, 10)), background * 6 / 10) << "the corner is dimmed";
        EXPECT_GT(brightness(symbolAt(50, 7)), 3 * 215) << "the white disc's rim";
        for (const float barX : {41.0f, 59.0f}) EXPECT_GT(brightness(symbolAt(barX, 50)), 3 * 240) << "a white bar";
        const std::uint32_t badge = symbolAt(50, 50);
        EXPECT_GT(channel(badge, 0), channel(badge, 16) + 100) << "the blue badge between the bars";
        // (2, 2) is about 68 drawing units from the centre, while the disc reaches at most 50.
        EXPECT_EQ(symbolAt(2, 2), pictures.pixel(10, 10)) << "round: the square's corner is only dimmed";
    }
}

}  // namespace
}  // namespace frontend

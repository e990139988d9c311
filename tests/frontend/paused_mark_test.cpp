// The paused mark: while shown, the picture is dimmed under a pause symbol in its middle; hidden,
// it draws nothing and the picture is the game's own.

#include "frontend/paused_mark.hpp"

#include <gtest/gtest.h>

#include "fixture_scene.hpp"
#include "frontend/pictures.hpp"

namespace frontend {
namespace {

int channel(std::uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xff); }
int brightness(std::uint32_t pixel) { return channel(pixel, 0) + channel(pixel, 8) + channel(pixel, 16); }

TEST(PausedMark, DimsThePictureUnderAPauseSymbolOnlyWhileShown) {
    frontend_test::FixtureScene scene;
    PausedMark mark;
    for (const engine::Vec2 size : {engine::Vec2{1280, 720}, engine::Vec2{900, 506}}) {
        SCOPED_TRACE(size.x);
        Pictures pictures(static_cast<int>(size.x), static_cast<int>(size.y), frontend_test::kFixtureContent);
        pictures.addOverlay(mark);
        const float toPixels = size.y / kOverlayHeight;
        const auto pixelAt = [&](float x, float y) {
            return pictures.pixel(static_cast<int>(x * toPixels), static_cast<int>(y * toPixels));
        };
        const PausedMark::Layout l = PausedMark::layout({size.x / toPixels, kOverlayHeight});
        const float midY = l.disc.y + l.disc.h / 2;
        mark.show(false);
        pictures.draw(scene.engine);
        EXPECT_EQ(pixelAt(l.disc.x + l.disc.w / 2, midY), frontend_test::kBackground);
        mark.show(true);
        pictures.draw(scene.engine);
        EXPECT_LT(brightness(pixelAt(10, 10)), brightness(frontend_test::kBackground) * 6 / 10) << "the corner is dimmed";
        EXPECT_GT(brightness(pixelAt(l.disc.x + l.disc.w * 0.12f, midY)), 3 * 220) << "the disc is near white";
        EXPECT_GT(brightness(pixelAt(l.disc.x + l.disc.w / 2, midY)), 3 * 220) << "between the bars too";
        for (const OverlayRect& bar : {l.leftBar, l.rightBar}) {
            const std::uint32_t p = pixelAt(bar.x + bar.w / 2, bar.y + bar.h / 2);
            EXPECT_LT(brightness(p), 3 * 160) << "a bar";
            EXPECT_GT(channel(p, 0), channel(p, 16)) << "blue rather than grey";
        }
        EXPECT_EQ(pixelAt(l.disc.x + 2, l.disc.y + 2), pixelAt(10, 10)) << "round: the square's corner is only dimmed";
    }
}

}  // namespace
}  // namespace frontend

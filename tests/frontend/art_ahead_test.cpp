// The next scene's art is made in the spare time of the scene before it, at the sizes it will be
// drawn, and the art of scenes gone is let go.

#include <gtest/gtest.h>

#include <SDL.h>

#include "fixture_scene.hpp"
#include "frontend/frame_painter.hpp"

namespace {

struct SoftwareOutput {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 640, 360, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ~SoftwareOutput() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

engine::EngineConfig twoScenes() {
    engine::EngineConfig config = frontend_test::fixtureConfig();
    config.scenesFolder = frontend_test::kFixtures + "/ahead";
    return config;
}

TEST(ArtAhead, TheNextScenesArtIsReadyWhenItLoadsAndTheLastScenesIsLetGo) {
    engine::Engine engine(twoScenes());
    engine.boot();
    SoftwareOutput output;
    ASSERT_NE(output.renderer, nullptr);
    frontend::FramePainter painter(output.renderer, frontend_test::kFixtureContent);
    painter.paint(engine, 640, 360, {});
    EXPECT_EQ(painter.art().rasterisations(), 1);  // the first scene's box

    painter.prepareAhead(engine, 10);
    EXPECT_EQ(painter.art().rasterisations(), 4);  // the frame, its badge and the hidden sprite
    painter.prepareAhead(engine, 10);
    EXPECT_EQ(painter.art().rasterisations(), 4);  // made once

    engine.loadScene(1);
    engine.step(1.0 / 60);
    painter.paint(engine, 640, 360, {});
    EXPECT_EQ(painter.art().rasterisations(), 4)
        << "the scaled frame and its child found at their drawn sizes, under the scene's closer camera";

    engine.loadScene(0);
    engine.step(1.0 / 60);
    painter.paint(engine, 640, 360, {});
    EXPECT_EQ(painter.art().rasterisations(), 5) << "the box, let go with the first scene, is made again";
}

TEST(ArtAhead, EveryWayOutOfASceneIsReadyAndTheWayNotTakenIsLetGo) {
    engine::Engine engine(twoScenes());
    engine.boot(2);
    SoftwareOutput output;
    frontend::FramePainter painter(output.renderer, frontend_test::kFixtureContent);
    painter.paint(engine, 640, 360, {});
    ASSERT_EQ(painter.art().rasterisations(), 1);  // the flag

    painter.prepareAhead(engine, 10);
    EXPECT_EQ(painter.art().rasterisations(), 1) << "by build index, nothing follows the last scene";
    const int waysOut[] = {0, 1};
    painter.prepareAhead(engine, 10, waysOut);
    EXPECT_EQ(painter.art().rasterisations(), 5)
        << "the first scene's box, the second's frame, badge and hidden sprite";

    engine.loadScene(0);
    engine.step(1.0 / 60);
    painter.paint(engine, 640, 360, {});
    EXPECT_EQ(painter.art().rasterisations(), 5) << "the box was ready";
    engine.loadScene(1);
    engine.step(1.0 / 60);
    painter.paint(engine, 640, 360, {});
    EXPECT_EQ(painter.art().rasterisations(), 8)
        << "the second scene's art went with the scene that might have led there";
}

TEST(ArtAhead, ArtASpriteIsSwappedToIsMadeInSpareTimeAtItsSize) {
    engine::Engine engine(twoScenes());
    engine.boot();
    SoftwareOutput output;
    frontend::FramePainter painter(output.renderer, frontend_test::kFixtureContent);
    painter.art().setDeferMissing(true);
    engine.find("box").setLocalScale({2, 2, 1});
    painter.paint(engine, 640, 360, {});
    ASSERT_EQ(painter.art().rasterisations(), 1);

    constexpr std::string_view kColours[] = {"blue", "faint_green"};
    const frontend::SpriteSwaps swaps[] = {{"box", kColours}, {"no_such_object", kColours}};
    painter.prepareAhead(engine, 10, {}, swaps);
    EXPECT_EQ(painter.art().rasterisations(), 1 + 2 + 3) << "both colours of the box, then the next scene";
    painter.prepareAhead(engine, 10, {}, swaps);
    EXPECT_EQ(painter.art().rasterisations(), 6) << "once a scene";

    engine.find("box").setSprite("faint_green");
    painter.paint(engine, 640, 360, {});
    EXPECT_EQ(painter.art().rasterisations(), 6) << "the swapped sprite's first frame finds its art made";
}

// Stands for the speaker button: the same art over every scene.
struct BadgeOverlay : frontend::Overlay {
    void draw(frontend::OverlayCanvas& canvas) override { canvas.sprite("fixture", "blue", {10, 10, 60, 60}); }
    bool click(engine::Vec2) override { return false; }
    bool coversGame() const override { return false; }
};

TEST(ArtAhead, ArtDrawnOverEveryScenesStaysAcrossASwitch) {
    engine::Engine engine(twoScenes());
    engine.boot();
    SoftwareOutput output;
    frontend::FramePainter painter(output.renderer, frontend_test::kFixtureContent);
    BadgeOverlay badge;
    frontend::Overlay* const overlays[] = {&badge};
    painter.paint(engine, 640, 360, overlays);
    painter.prepareAhead(engine, 10);
    ASSERT_EQ(painter.art().rasterisations(), 1 + 1 + 3);

    engine.loadScene(1);
    engine.step(1.0 / 60);
    painter.paint(engine, 640, 360, overlays);
    EXPECT_EQ(painter.art().rasterisations(), 5)
        << "the overlay's badge is not made again in the new scene's first frame";
    engine.loadScene(0);
    engine.step(1.0 / 60);
    painter.paint(engine, 640, 360, overlays);
    EXPECT_EQ(painter.art().rasterisations(), 6) << "only the box, let go with the first scene";
}

TEST(ArtAhead, WhereDeferringAnObjectScaledMidPlayIsDrawnFromItsRasterUntilSpareTimeMakesItsOwn) {
    engine::Engine engine(twoScenes());
    engine.boot();
    SoftwareOutput output;
    frontend::FramePainter painter(output.renderer, frontend_test::kFixtureContent);
    painter.art().setDeferMissing(true);
    painter.paint(engine, 640, 360, {});
    EXPECT_EQ(painter.art().rasterisations(), 1);

    engine.find("box").setLocalScale({1.5f, 1.5f, 1});
    painter.paint(engine, 640, 360, {});
    EXPECT_EQ(painter.art().rasterisations(), 1) << "drawn from the raster it has";
    painter.paint(engine, 640, 360, {});
    painter.prepareAhead(engine, 10);
    EXPECT_EQ(painter.art().rasterisations(), 2 + 3) << "its new size once, then the next scene's three";
    painter.paint(engine, 640, 360, {});
    EXPECT_EQ(painter.art().rasterisations(), 5);
}

}  // namespace

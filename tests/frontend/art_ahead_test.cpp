// The next scene's art is made in the spare time of the scene before it, at the sizes it will be
// drawn, and the art of scenes gone is let go.

#include <chrono>
#include <span>

#include <gtest/gtest.h>

#include <SDL.h>

#include "fixture_scene.hpp"
#include "frontend/frame_painter.hpp"

namespace {

// A renderer that draws into memory, so the painter can run without a window. The renderer is made
// from the surface, so the surface has to be declared first and freed last.
struct SoftwareOutput {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 640, 360, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ~SoftwareOutput() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

// Only the scenes folder differs from the shared fixture config. The scene indices used below, 0
// to 2, count within that folder.
engine::EngineConfig twoScenes() {
    engine::EngineConfig config = frontend_test::fixtureConfig();
    config.scenesFolder = frontend_test::kFixtures + "/ahead";
    return config;
}

// The fixture's scenes, not yet booted, and a painter over a software renderer.
class ArtAhead : public testing::Test {
protected:
    void paint(std::span<frontend::Overlay* const> overlays = {}) { painter.paint(engine, 640, 360, overlays); }
    // `scene` loaded, and its first frame painted.
    void switchTo(int scene, std::span<frontend::Overlay* const> overlays = {}) {
        engine.loadScene(scene);
        // The step comes between the load and the paint so that the frame painted is the new
        // scene's; the counts read after a switch rely on it.
        engine.step(1.0 / 60);
        paint(overlays);
    }

    // Member order matters: the painter is built from the output's renderer, so the output must
    // come before it. Destruction runs in reverse, so the painter is gone before the renderer is
    // destroyed.
    engine::Engine engine{twoScenes()};
    SoftwareOutput output;
    frontend::FramePainter painter{output.renderer, frontend_test::kFixtureContent};
};

// rasterisations() is a running total that does not drop when art is let go, so an unchanged total
// means everything needed was found. Here it goes 1 for the box, 4 with the next scene's three,
// still 4 after the switch, then 5 when the box has to be made again.
TEST_F(ArtAhead, TheNextScenesArtIsReadyWhenItLoadsAndTheLastScenesIsLetGo) {
    engine.boot();
    ASSERT_NE(output.renderer, nullptr);
    paint();
    EXPECT_EQ(painter.art().rasterisations(), 1);  // the first scene's box

    painter.prepareAhead(engine, 10);
    EXPECT_EQ(painter.art().rasterisations(), 4);  // the frame, its badge and the hidden sprite
    painter.prepareAhead(engine, 10);
    EXPECT_EQ(painter.art().rasterisations(), 4);  // made once

    switchTo(1);
    EXPECT_EQ(painter.art().rasterisations(), 4)
        << "the scaled frame and its child found at their drawn sizes, under the scene's closer camera";

    switchTo(0);
    EXPECT_EQ(painter.art().rasterisations(), 5) << "the box, let go with the first scene, is made again";
}

TEST_F(ArtAhead, EveryWayOutOfASceneIsReadyAndTheWayNotTakenIsLetGo) {
    engine.boot(2);
    paint();
    ASSERT_EQ(painter.art().rasterisations(), 1);  // the flag

    painter.prepareAhead(engine, 10);
    EXPECT_EQ(painter.art().rasterisations(), 1) << "by build index, nothing follows the last scene";
    // Ways out passed in are prepared whatever their build index: one raster for scene 0 and three
    // for scene 1 take the total from 1 to 5.
    const int waysOut[] = {0, 1};
    painter.prepareAhead(engine, 10, waysOut);
    EXPECT_EQ(painter.art().rasterisations(), 5)
        << "the first scene's box, the second's frame, badge and hidden sprite";

    switchTo(0);
    EXPECT_EQ(painter.art().rasterisations(), 5) << "the box was ready";
    // The switch to scene 0 dropped the three rasters prepared for scene 1, so entering it now
    // makes them again: 5 + 3 = 8.
    switchTo(1);
    EXPECT_EQ(painter.art().rasterisations(), 8)
        << "the second scene's art went with the scene that might have led there";
}

TEST_F(ArtAhead, ArtASpriteIsSwappedToIsMadeInSpareTimeAtItsSize) {
    engine.boot();
    painter.art().setDeferMissing(true);
    // Scaled before its first paint, so the box and the colours it may be swapped to are wanted at
    // the doubled size.
    engine.find("box").setLocalScale({2, 2, 1});
    paint();
    ASSERT_EQ(painter.art().rasterisations(), 1);

    constexpr std::string_view kColours[] = {"blue", "faint_green"};
    // The second entry names an object the scene does not have; it must add nothing to the count.
    const frontend::SpriteSwaps swaps[] = {{"box", kColours}, {"no_such_object", kColours}};
    painter.prepareAhead(engine, 10, {}, swaps);
    EXPECT_EQ(painter.art().rasterisations(), 1 + 2 + 3) << "both colours of the box, then the next scene";
    painter.prepareAhead(engine, 10, {}, swaps);
    EXPECT_EQ(painter.art().rasterisations(), 6) << "once a scene";

    engine.find("box").setSprite("faint_green");
    paint();
    EXPECT_EQ(painter.art().rasterisations(), 6) << "the swapped sprite's first frame finds its art made";
}

TEST_F(ArtAhead, ArtAskedForAheadAndWantedAtOnceIsDrawnOnce) {
    frontend::ArtCache& art = painter.art();
    {
        // While this object lives, asking for missing art queues it and returns null. The block
        // ends its life, so the next request for red has to return a texture at once.
        const frontend::ArtCache::Ahead ahead(art);
        EXPECT_EQ(art.texture("red.svg", {16, 16}), nullptr) << "asked of the worker, not waited for";
        EXPECT_EQ(art.texture("red.svg", {16, 16}), nullptr);
        EXPECT_EQ(art.texture("blue.svg", {16, 16}), nullptr);
    }
    EXPECT_NE(art.texture("red.svg", {16, 16}), nullptr) << "wanted at once: there now";
    // The deadline is far off so that a slow worker still has time to finish blue before the
    // counts are read.
    art.takeAhead(std::chrono::steady_clock::now() + std::chrono::seconds(60));
    EXPECT_EQ(art.rasterisations(), 2) << "red once however far the worker had gone with it, and blue";
    EXPECT_EQ(art.rasters(), 2u);
    const frontend::ArtCache::Ahead ahead(art);
    EXPECT_NE(art.texture("blue.svg", {16, 16}), nullptr) << "made ahead";
}

TEST_F(ArtAhead, ArtAskedForBeforeTheFirstPaintIsFoundByItAndDrawnOnce) {
    engine.boot();
    // Nothing has been painted yet, so the output size is passed in; it must match the size
    // paint() uses for the raster to be found.
    painter.prepareFirst(engine, 640, 360);
    paint();
    EXPECT_EQ(painter.art().rasterisations(), 1) << "the box";
    painter.prepareAhead(engine, 10);
    EXPECT_EQ(painter.art().rasterisations(), 4) << "and the next scene's three, as without";
}

// Stands for the speaker button: the same art over every scene.
struct BadgeOverlay : frontend::Overlay {
    // prepare() is left as inherited, so this sprite's raster comes from being drawn.
    void draw(frontend::OverlayCanvas& canvas) override { canvas.sprite("fixture", "blue", {10, 10, 60, 60}); }
    bool click(engine::Vec2) override { return false; }
    bool coversGame() const override { return false; }
};

TEST_F(ArtAhead, ArtDrawnOverEveryScenesStaysAcrossASwitch) {
    engine.boot();
    BadgeOverlay badge;
    frontend::Overlay* const overlays[] = {&badge};
    paint(overlays);
    painter.prepareAhead(engine, 10);
    ASSERT_EQ(painter.art().rasterisations(), 1 + 1 + 3);

    // The badge is drawn in both scenes and is kept, while the box is not drawn in scene 1 and
    // goes. Hence 5 here and 6 on the way back.
    switchTo(1, overlays);
    EXPECT_EQ(painter.art().rasterisations(), 5)
        << "the overlay's badge is not made again in the new scene's first frame";
    switchTo(0, overlays);
    EXPECT_EQ(painter.art().rasterisations(), 6) << "only the box, let go with the first scene";
}

// Stands for a full-screen ad: what it shows once it comes up, and makes ahead.
struct CardOverlay : frontend::Overlay {
    bool up = false;
    void draw(frontend::OverlayCanvas& canvas) override {
        if (up) show(canvas);
    }
    // Runs the same show() as draw(), whether or not the card is up, so the sizes and strings made
    // ahead are exactly those drawn later.
    void prepare(frontend::OverlayCanvas& canvas) override { show(canvas); }
    void show(frontend::OverlayCanvas& canvas) {
        canvas.fillRoundedRect({100, 100, 600, 400}, 20, {1, 1, 1, 1});
        canvas.sprite("fixture", "wide", {120, 120, 200, 100});
        canvas.text("TEST AD", {120, 300, 300, 60}, 40, {0, 0, 0, 1});
        canvas.text("small print", {120, 380, 300, 30}, 18, {0, 0, 0, 1}, frontend::TextWeight::Regular);
    }
    bool click(engine::Vec2) override { return false; }
    bool coversGame() const override { return up; }
};

TEST_F(ArtAhead, WhatAnOverlayMayShowIsMadeInSpareTimeAtTheSizesItIsDrawnAt) {
    engine.boot();
    CardOverlay card;
    frontend::Overlay* const overlays[] = {&card};
    // The card is still down, so this paint draws nothing of it and no text has been rendered yet.
    paint(overlays);
    ASSERT_EQ(painter.text().renders(), 0);
    painter.prepareAhead(engine, 10, {}, {}, overlays);
    EXPECT_EQ(painter.text().renders(), 2);
    const long long made = painter.art().rasterisations();
    EXPECT_EQ(made, 1 + 1 + 3) << "the box, the card's picture, the next scene's three";

    card.up = true;
    paint(overlays);
    EXPECT_EQ(painter.text().renders(), 2) << "the card's first frame sets no text";
    EXPECT_EQ(painter.art().rasterisations(), made) << "nor rasterises";
    painter.prepareAhead(engine, 10, {}, {}, overlays);
    EXPECT_EQ(painter.text().renders(), 2) << "once a scene";
}

TEST_F(ArtAhead, WhereDeferringAnObjectScaledMidPlayIsDrawnFromItsRasterUntilSpareTimeMakesItsOwn) {
    engine.boot();
    // Deferring does not hold back the first paint: the box has no raster to be drawn from yet, so
    // one is made there and then.
    painter.art().setDeferMissing(true);
    paint();
    EXPECT_EQ(painter.art().rasterisations(), 1);

    engine.find("box").setLocalScale({1.5f, 1.5f, 1});
    paint();
    EXPECT_EQ(painter.art().rasterisations(), 1) << "drawn from the raster it has";
    paint();
    painter.prepareAhead(engine, 10);
    EXPECT_EQ(painter.art().rasterisations(), 2 + 3) << "its new size once, then the next scene's three";
    paint();
    EXPECT_EQ(painter.art().rasterisations(), 5);
}

// rasters() counts what is held now, rasterisations() what was ever made. Five sizes all kept
// would give 4 + 5 = 9 rasters; the limit of 6 shows that older ones are let go.
TEST_F(ArtAhead, AnObjectScaledInKeepsOnlyTheSizesItWasDrawnAtLately) {
    engine.boot();
    painter.art().setDeferMissing(true);
    paint();
    painter.prepareAhead(engine, 10);
    ASSERT_EQ(painter.art().rasters(), 1u + 3);  // the box, the next scene's three
    engine::GameObject& box = engine.find("box");
    auto scaleTo = [&](float s) {
        box.setLocalScale({s, s, 1});
        paint();
    };

    for (const float s : {1.5f, 2.0f, 2.5f, 3.0f, 3.5f}) {
        const long long made = painter.art().rasterisations();
        scaleTo(s);
        painter.prepareAhead(engine, 10);
        EXPECT_EQ(painter.art().rasterisations(), made + 1) << "its size at " << s << ", in spare time";
        EXPECT_LE(painter.art().rasters(), 4u + 2) << "the size it stands at and the one drawn for it meanwhile";
    }
    const long long made = painter.art().rasterisations();
    // Two sizes are painted with no spare time between them. The first is no longer wanted when
    // prepareAhead runs, so the total rises by one, from 9 to 10.
    scaleTo(4.5f);
    scaleTo(5.5f);
    painter.prepareAhead(engine, 10);
    EXPECT_EQ(painter.art().rasterisations(), made + 1) << "only the size wanted last";
    EXPECT_EQ(painter.art().rasters(), 4u + 2);
}

}  // namespace

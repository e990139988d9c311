// A steady frame, idle or celebrating, draws from art made when its scene first showed: it neither
// rasterises nor allocates. Every allocation of the process is counted, so this test has a binary
// of its own.

#include <gtest/gtest.h>

#include "app/counting_new.hpp"
#include "fixture_scene.hpp"
#include "frontend/pictures.hpp"
#include "frontend/sdl_allocations.hpp"

namespace {

// The fixture scene with the game's own art: a background, sprites turned and scaled, a canvas
// text, and the five celebration bursts of a station.
struct CelebrationScene {
    engine::Engine engine{config()};

    static engine::EngineConfig config() {
        engine::EngineConfig c = frontend_test::fixtureConfig();
        c.collections.add("game", "background", "frame/background.svg");
        c.collections.add("game", "hand", "common/hand.svg");
        c.collections.add("game", "button", "common/button_base.svg");
        return c;
    }

    engine::GameObject& sprite(const std::string& name, const char* art, engine::Vec3 at, engine::Vec2 size) {
        engine::GameObject& o = engine.createObject(name);
        o.setLocalPosition(at);
        o.sprite = engine::Sprite{};
        o.sprite->collection = "game";
        o.sprite->name = art;
        o.sprite->size = size;
        return o;
    }

    CelebrationScene() {
        engine.boot();
        sprite("background", "background", {0, 0, 0}, {17.78f, 10});
        sprite("hand", "hand", {-3, 1, 0}, {1.04f, 1.5f}).setLocalRotation({0, 0, 30});
        sprite("button", "button", {3, -2, 0}, {3, 1.2f}).setLocalScale({1.5f, 1.5f, 1});
        engine::GameObject& label = engine.createObject("label");
        label.text = engine::CanvasText{};
        label.text->text = "Well done, the frame is ready!";
        label.text->size = {6, 1};
        for (const char* burst : {"1", "2", "3", "4", "5"}) {
            engine::GameObject& o = engine.createObject(burst);
            o.setLocalPosition({static_cast<float>(burst[0] - '3') * 3, -4, 0});
            o.particles = engine::ParticleSystem{};
            o.particles->preset = "confetti";
        }
    }

    void celebrate() {
        for (const char* burst : {"1", "2", "3", "4", "5"}) engine.find(burst).playParticles();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.step(1.0 / 60);
    }
};

TEST(SteadyFrame, AllArtIsRasterisedInTheScenesFirstFrame) {
    CelebrationScene scene;
    frontend::Pictures pictures(640, 360, TL_CONTENT_DIR);
    pictures.draw(scene.engine);
    const long long first = pictures.rasterisations();
    EXPECT_GE(first, 3 + 5);  // three sprites and the five confetti pieces, before any burst

    scene.celebrate();
    for (int i = 0; i < 40; ++i) {  // the bursts rise, tumble, shrink and fade
        scene.frames(1);
        pictures.draw(scene.engine);
    }
    EXPECT_EQ(pictures.rasterisations(), first);
}

// Turned art is turned once it has stood so for a few frames, and kept: the third paint makes it.
TEST(SteadyFrame, PaintingAnIdleOrACelebratingSceneAllocatesNothing) {
    frontend::countSdlAllocations();
    CelebrationScene scene;
    frontend::Pictures pictures(640, 360, TL_CONTENT_DIR);
    for (int i = 0; i < 3; ++i) pictures.draw(scene.engine);
    auto allocationsOfOnePaint = [&] {
        scene.frames(1);
        const std::uint64_t news = app::newAllocations(), sdls = frontend::sdlAllocations();
        pictures.draw(scene.engine);
        return std::pair{app::newAllocations() - news, frontend::sdlAllocations() - sdls};
    };
    using Counts = std::pair<std::uint64_t, std::uint64_t>;  // C++, SDL
    EXPECT_EQ(allocationsOfOnePaint(), Counts(0, 0)) << "idle";
    scene.celebrate();
    scene.frames(10);
    ASSERT_FALSE(scene.engine.find("1").particles->particles.empty());
    EXPECT_EQ(allocationsOfOnePaint(), Counts(0, 0)) << "celebrating";
}

// The software renderer would make buffers of its own for every scaled or turned copy: a sprite
// whose scale is tweened, one that turns from frame to frame and one that stands turned and
// mirrored are drawn in a steady frame with none.
TEST(SteadyFrame, ScaledAndTurnedArtIsDrawnWithNoBufferOfTheRenderers) {
    frontend::countSdlAllocations();
    CelebrationScene scene;
    engine::GameObject& mirrored = scene.sprite("mirrored", "hand", {-5, 1, 0}, {1.04f, 1.5f});
    mirrored.setLocalRotation({0, 0, -20});
    mirrored.setLocalScale({-1, 1, 1});
    frontend::Pictures pictures(1280, 720, TL_CONTENT_DIR);
    float degrees = 30;
    for (int i = 0; i < 3; ++i) {
        scene.engine.find("hand").setLocalRotation({0, 0, degrees += 7});
        pictures.draw(scene.engine);
    }
    const long long rasterised = pictures.rasterisations();
    for (float scale : {1.5f, 1.56f, 1.6f}) {  // all drawn from the raster made at 1.5, scaled
        scene.engine.find("button").setLocalScale({scale, scale, 1});
        scene.engine.find("hand").setLocalRotation({0, 0, degrees += 7});  // turning from frame to frame
        const std::uint64_t before = frontend::sdlAllocations(), beforeNew = app::newAllocations();
        pictures.draw(scene.engine);
        EXPECT_EQ(frontend::sdlAllocations() - before, 0u) << "button at " << scale;
        EXPECT_EQ(app::newAllocations() - beforeNew, 0u) << "button at " << scale;
    }
    EXPECT_EQ(pictures.rasterisations(), rasterised);
}

// A rounded panel the scene shows through, as the ad banner is: blended row by row in place, where
// a fan of triangles would be blended through a surface for each.
struct TranslucentBanner : frontend::Overlay {
    void draw(frontend::OverlayCanvas& canvas) override {
        canvas.fillRoundedRect({276, 0, 728, 64}, 6, {0.13f, 0.15f, 0.2f, 0.92f});
    }
    bool click(engine::Vec2) override { return false; }
    bool coversGame() const override { return false; }
};

// The background's raster is 1281 pixels wide for 1280.16 on screen: drawn scaled by that fraction,
// the software renderer would make a full-window buffer for it every frame.
TEST(SteadyFrame, UnturnedArtAndTranslucentPanelsAreDrawnWithNoBufferOfTheRenderers) {
    frontend::countSdlAllocations();
    CelebrationScene scene;
    scene.engine.find("hand").setLocalRotation({0, 0, 0});
    scene.engine.find("button").setLocalScale({1, 1, 1});  // a scaled copy has a buffer of its own size
    TranslucentBanner banner;
    frontend::Pictures pictures(1280, 720, TL_CONTENT_DIR);
    pictures.addOverlay(banner);
    pictures.draw(scene.engine);
    const std::uint64_t before = frontend::sdlAllocations();
    pictures.draw(scene.engine);
    EXPECT_EQ(frontend::sdlAllocations() - before, 0u);
}

}  // namespace

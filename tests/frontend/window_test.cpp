#include "frontend/window.hpp"

#include <gtest/gtest.h>

#include "fixture_scene.hpp"

namespace frontend {
namespace {

struct CoveringOverlay : Overlay {
    int drawn = 0;
    void draw(OverlayCanvas& canvas) override {
        ++drawn;
        canvas.fillRoundedRect({0, 0, canvas.size().x, canvas.size().y}, 0, {0, 0, 0, 1});
    }
    bool click(engine::Vec2) override { return true; }
    bool coversGame() const override { return true; }
};

WindowOptions fixtureWindow() {
    WindowOptions options;
    options.width = 320;
    options.height = 180;
    options.renderer = "software";
    options.contentFolder = frontend_test::kFixtureContent;
    return options;
}

// On SDL's dummy video driver: a real loop, no display.
TEST(RunWindow, RunsFramesUntilStoppedAndACoveringOverlayHoldsGameTime) {
    frontend_test::FixtureScene scene;
    scene.sprite("box", "red", {0, 0, 0});
    CoveringOverlay ad;
    int frames = 0;
    double realTime = 0;
    FrameHooks hooks;
    hooks.beforeFrame = [&](double dt) {
        ++frames;
        realTime += dt;
    };
    hooks.stop = [&] { return frames == 8; };
    hooks.overlays.push_back(&ad);

    testing::internal::CaptureStderr();
    EXPECT_EQ(runWindow(scene.engine, fixtureWindow(), hooks), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(frames, 8);
    EXPECT_EQ(ad.drawn, 8);
    EXPECT_GT(realTime, 0);
    EXPECT_EQ(scene.engine.now(), 0);
    EXPECT_EQ(scene.engine.viewport(), (engine::Vec2{320, 180}));
}

TEST(RunWindow, RefusesAnUnknownRenderer) {
    frontend_test::FixtureScene scene;
    WindowOptions options = fixtureWindow();
    options.renderer = "vulkan-ish";
    testing::internal::CaptureStderr();
    EXPECT_EQ(runWindow(scene.engine, options, {}), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("vulkan-ish"), std::string::npos);
}

}  // namespace
}  // namespace frontend

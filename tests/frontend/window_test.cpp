/*
 * Runs the window loop on a small fixture scene and checks when game time advances, when it is
 * held and how a run ends. An EventScript hangs on the loop's hooks: as a frame begins it notes
 * the game time and pushes that frame's SDL events, and after the last frame it asks for a stop.
 * The tests then compare the noted times. The effect of an event pushed in frame n is looked for
 * from frame n + 1 or later.
 */
#include "frontend/window.hpp"

#include <map>
#include <vector>

#include <gtest/gtest.h>

#include <SDL.h>

#include "fixture_scene.hpp"
#include "frontend/pause_card.hpp"
#include "sdl_events.hpp"

namespace frontend {
namespace {

// Covers the game for the whole run, so time is held from the first frame; the counter shows that
// the overlay is still drawn.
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
    // beforeFrame has raised the count by the time this is asked, so 8 means that frames 0 to 7
    // have run.
    hooks.stop = [&] { return frames == 8; };
    hooks.overlays.push_back(&ad);

    testing::internal::CaptureStderr();
    EXPECT_EQ(runWindow(scene.engine, fixtureWindow(), hooks), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(frames, 8);
    EXPECT_EQ(ad.drawn, 8);
    EXPECT_GT(realTime, 0);
    // dt kept adding up in realTime while the engine's clock stayed at 0: the hold stops game
    // time, not the loop.
    EXPECT_EQ(scene.engine.now(), 0);
    EXPECT_EQ(scene.engine.viewport(), (engine::Vec2{320, 180}));
}

// Events the test hands the loop before given frames, and the game time each frame starts at.
struct EventScript {
    std::map<int, std::vector<SDL_Event>> at;
    std::vector<double> times;  // times[k]: game time as frame k begins
    int frames = 0;

    // The hooks keep a pointer to this script and a reference to the engine, so both must outlive
    // the run.
    FrameHooks hooks(engine::Engine& engine, int lastFrame) {
        FrameHooks h;
        h.beforeFrame = [this, &engine](double) {
            times.push_back(engine.now());
            // For a frame without events the map's operator[] makes an empty list, and nothing is
            // pushed.
            for (SDL_Event& e : at[frames]) SDL_PushEvent(&e);
            ++frames;
        };
        // With lastFrame 10 the loop runs frames 0 to 10, eleven in all, so times[10] is there for
        // the checks.
        h.stop = [this, lastFrame] { return frames > lastFrame; };
        return h;
    }
    // Game time stood still, or ran on, from the start of frame `from` to that of frame `to`.
    bool stillFrom(int from, int to) const { return time(to) == time(from); }
    bool ranFrom(int from, int to) const { return time(to) > time(from); }
    // at() throws for a frame that never began, so a run that ended early fails its test instead
    // of reading past the end.
    double time(int frame) const { return times.at(static_cast<std::size_t>(frame)); }
};

using frontend_test::windowEvent;

SDL_Event keyDown(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    return e;
}

// A mouse button at a point in overlay units: the 320x180 fixture window is a quarter of them.
SDL_Event mouse(Uint32 type, engine::Vec2 overlayAt) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    // The middle of the overlay, (640, 360), becomes window point (160, 90); fractions are cut
    // off.
    e.button.x = static_cast<Sint32>(overlayAt.x / 4);
    e.button.y = static_cast<Sint32>(overlayAt.y / 4);
    return e;
}

engine::Vec2 centre(const OverlayRect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

int runScripted(frontend_test::FixtureScene& scene, EventScript& script, int lastFrame,
                std::vector<Overlay*> overlays = {}) {
    FrameHooks hooks = script.hooks(scene.engine, lastFrame);
    hooks.overlays = std::move(overlays);
    testing::internal::CaptureStderr();
    const int code = runWindow(scene.engine, fixtureWindow(), hooks);
    testing::internal::GetCapturedStderr();
    return code;
}

TEST(RunWindow, LosingTheFocusHoldsGameTimeUntilItComesBack) {
    frontend_test::FixtureScene scene;
    EventScript script;
    // Frame 2 itself may still advance time, so the comparison starts at frame 3. The focus
    // returns in frame 5, and time has to move again from frame 6.
    script.at[2] = {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)};
    script.at[5] = {windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)};
    EXPECT_EQ(runScripted(scene, script, 10), 0);
    EXPECT_TRUE(script.stillFrom(3, 6));
    EXPECT_TRUE(script.ranFrom(6, 10));
}

// The hold counts the window's own frames, as game time stands still under the card.
TEST(RunWindow, EscapeOpensThePauseCardOverTheFrozenGameAndItsQuitHeldEndsTheRun) {
    frontend_test::FixtureScene scene;
    EventScript script;
    const engine::Vec2 quit = centre(PauseCard::layout({1280, 720}).quit);
    script.at[3] = {keyDown(SDLK_ESCAPE)};
    script.at[8] = {mouse(SDL_MOUSEBUTTONDOWN, quit)};
    script.at[9] = {mouse(SDL_MOUSEBUTTONUP, quit)};
    // No release follows: this press has to last until the run ends, unlike the tap of frames 8
    // and 9.
    script.at[12] = {mouse(SDL_MOUSEBUTTONDOWN, quit)};
    constexpr int kLastFrame = 2000;
    EXPECT_EQ(runScripted(scene, script, kLastFrame), 0);
    EXPECT_GT(script.frames, 20) << "a tap on Quit, and the first frames of the hold, quit nothing";
    EXPECT_LT(script.frames, kLastFrame) << "the held Quit ended the run";
    EXPECT_TRUE(script.stillFrom(4, script.frames - 1));
}

TEST(RunWindow, ClosingTheWindowQuitsAtOnceEvenWithThePauseCardOpen) {
    frontend_test::FixtureScene scene;
    EventScript script;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    script.at[2] = {keyDown(SDLK_ESCAPE)};
    script.at[4] = {quit};
    EXPECT_EQ(runScripted(scene, script, 100), 0);
    // Frame 4, the fifth to begin, pushes the quit; frame 5 never begins.
    EXPECT_EQ(script.frames, 5);
}

// A full-screen ad that the back key closes.
struct ClosableAd : Overlay {
    bool up = true;
    int backs = 0;
    void draw(OverlayCanvas&) override {}
    bool click(engine::Vec2) override { return up; }
    bool back() override {
        // Once closed, the ad refuses the key, which leaves it to the pause card.
        if (!up) return false;
        ++backs;
        up = false;
        return true;
    }
    bool coversGame() const override { return up; }
};

TEST(RunWindow, EscapeClosesAFullScreenAdFirstThenTogglesThePauseCardWhoseResumeLetsTimeRunOn) {
    frontend_test::FixtureScene scene;
    ClosableAd ad;
    EventScript script;
    const engine::Vec2 resume = centre(PauseCard::layout({1280, 720}).resume);
    script.at[2] = {keyDown(SDLK_ESCAPE)};   // closes the ad
    script.at[8] = {keyDown(SDLK_AC_BACK)};  // a phone's back key opens the card
    script.at[12] = {keyDown(SDLK_ESCAPE)};  // and closes it
    script.at[18] = {keyDown(SDLK_ESCAPE)};
    // Both halves of the tap arrive in one frame and must still work the Resume button.
    script.at[22] = {mouse(SDL_MOUSEBUTTONDOWN, resume), mouse(SDL_MOUSEBUTTONUP, resume)};
    EXPECT_EQ(runScripted(scene, script, 30, {&ad}), 0);
    EXPECT_EQ(ad.backs, 1);
    EXPECT_TRUE(script.stillFrom(0, 3)) << "the ad held game time";
    EXPECT_TRUE(script.ranFrom(3, 9));
    EXPECT_TRUE(script.stillFrom(10, 13));
    EXPECT_TRUE(script.ranFrom(13, 19));
    EXPECT_TRUE(script.stillFrom(20, 23));
    EXPECT_TRUE(script.ranFrom(23, 30));
}

TEST(RunWindow, RefusesAnUnknownRenderer) {
    frontend_test::FixtureScene scene;
    WindowOptions options = fixtureWindow();
    options.renderer = "vulkan-ish";
    testing::internal::CaptureStderr();
    EXPECT_EQ(runWindow(scene.engine, options, {}), 2);
    // The captured text is checked here, not dropped, as the message has to name the renderer
    // asked for.
    EXPECT_NE(testing::internal::GetCapturedStderr().find("vulkan-ish"), std::string::npos);
}

}  // namespace
}  // namespace frontend

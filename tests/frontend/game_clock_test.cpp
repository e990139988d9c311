/*
 * Checks how real time is turned into whole game steps of a sixtieth of a second, and which window
 * and app events stop it. FixedStep is given each frame's real time and answers with the number of
 * steps due, carrying the remainder to the next frame. Lifecycle is fed SDL events and answers
 * whether the app is away or only paused. The last test joins the two as a loop does, passing
 * away() to the clock as its pause flag.
 */
#include "frontend/game_clock.hpp"

#include <gtest/gtest.h>

#include <SDL.h>

#include "fixture_scene.hpp"
#include "sdl_events.hpp"

namespace frontend {
namespace {

using frontend_test::windowEvent;

SDL_Event appEvent(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

// The clock is taken by reference because the fraction of a step left over by one frame has to
// count in the next.
int stepsOver(FixedStep& clock, double frameSeconds, int frames, bool paused = false) {
    int steps = 0;
    for (int i = 0; i < frames; ++i) steps += clock.advance(frameSeconds, paused);
    return steps;
}

TEST(FixedStep, GameTimeFollowsRealTimeAtAnyFrameRate) {
    struct Case {
        double frameSeconds;
        int frames, steps;
    };
    // Each case lasts ten seconds, so each must give exactly 600 steps: two a frame at 30 frames a
    // second, and none in many of the frames at 144.
    for (const Case c :
         {Case{1.0 / 60, 600, 600}, Case{1.0 / 30, 300, 600}, Case{1.0 / 144, 1440, 600}, Case{1.0 / 59, 590, 600}}) {
        FixedStep clock;
        EXPECT_EQ(stepsOver(clock, c.frameSeconds, c.frames), c.steps) << c.frameSeconds;
    }
}

TEST(FixedStep, AStallIsCappedAndNotMadeUpLater) {
    FixedStep clock;
    // Three seconds would be 180 steps. The cap cuts them to kMaxCatchUp and the rest is dropped,
    // so the next ordinary frame owes a single step.
    EXPECT_EQ(clock.advance(3.0, false), FixedStep::kMaxCatchUp);
    EXPECT_EQ(clock.advance(1.0 / 60, false), 1);
}

TEST(FixedStep, NoStepsWhilePausedAndNoCatchUpAfter) {
    FixedStep clock;
    clock.advance(0.5 / 60, false);  // half a step owed before the pause
    EXPECT_EQ(stepsOver(clock, 1.0 / 60, 120, true), 0);
    EXPECT_EQ(clock.advance(0.1, false), 0);  // a paused window's slow frame, ending as it resumes
    EXPECT_EQ(clock.advance(1.0 / 60, false), 1);
    // Had the half step from before the pause been kept, 0.5 + 1 + 0.5 would complete a second
    // step here.
    EXPECT_EQ(clock.advance(0.5 / 60, false), 0);
}

TEST(Lifecycle, AwayWhileMinimisedHiddenOrInTheBackground) {
    Lifecycle life;
    EXPECT_FALSE(life.away());
    // The window and the app are followed separately: near the end, restoring the window while the
    // app is in the background leaves it away until the foreground event comes.
    const std::pair<SDL_Event, bool> sequence[] = {
        {windowEvent(SDL_WINDOWEVENT_MINIMIZED), true}, {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), true},
        {windowEvent(SDL_WINDOWEVENT_RESTORED), false}, {appEvent(SDL_APP_WILLENTERBACKGROUND), true},
        {appEvent(SDL_APP_DIDENTERFOREGROUND), false},  {windowEvent(SDL_WINDOWEVENT_HIDDEN), true},
        {windowEvent(SDL_WINDOWEVENT_SHOWN), false},    {windowEvent(SDL_WINDOWEVENT_MINIMIZED), true},
        {appEvent(SDL_APP_DIDENTERBACKGROUND), true},   {windowEvent(SDL_WINDOWEVENT_RESTORED), true},
        {appEvent(SDL_APP_WILLENTERFOREGROUND), false},
    };
    int i = 0;
    for (const auto& [event, away] : sequence) {
        life.handle(event);
        EXPECT_EQ(life.away(), away) << "after event " << i++;
    }
}

// Without the focus the game stands still, but its picture stays on screen.
TEST(Lifecycle, PausedWithoutTheFocusAndStillDrawn) {
    struct Step {
        SDL_Event event;
        bool paused, away;
    };
    Lifecycle life;
    const Step sequence[] = {
        {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), true, false},
        {windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), false, false},
        {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), true, false},
        {windowEvent(SDL_WINDOWEVENT_MINIMIZED), true, true},
        {windowEvent(SDL_WINDOWEVENT_RESTORED), true, false},  // still without the focus
        {windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), false, false},
    };
    int i = 0;
    for (const Step& step : sequence) {
        life.handle(step.event);
        EXPECT_EQ(life.paused(), step.paused) << "after event " << i;
        EXPECT_EQ(life.away(), step.away) << "after event " << i++;
    }
}

// The loop's rule: game time passes only while the app is not away.
TEST(Lifecycle, MinimisingStopsGameTimeUntilRestored) {
    frontend_test::FixtureScene scene;
    Lifecycle life;
    FixedStep clock;
    const auto runFrames = [&](int frames) {
        // The clock is advanced while away as well, though it gives no steps then: those paused
        // calls are how it knows to leave out the first frame after.
        for (int i = 0; i < frames; ++i)
            for (int n = clock.advance(1.0 / 60, life.away()); n > 0; --n) scene.engine.step(FixedStep::kStep);
    };
    runFrames(60);
    const double before = scene.engine.now();
    EXPECT_NEAR(before, 1.0, 1e-9);
    life.handle(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    runFrames(600);
    EXPECT_EQ(scene.engine.now(), before);
    life.handle(windowEvent(SDL_WINDOWEVENT_RESTORED));
    runFrames(31);  // the first frame's real time was spent minimised
    // Of the 31 frames one is left out, and 30 steps of a sixtieth make the half second.
    EXPECT_NEAR(scene.engine.now(), before + 0.5, 1e-9);
}

}  // namespace
}  // namespace frontend

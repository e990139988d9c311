// The failure convention: a missing object or component ends the step it happens in, at that
// point; what the step did before stays done and the rest of the frame runs. The engine reports
// it as a trace event "abort" and on the debug channel, which is off by default.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine_fixture.hpp"

namespace enginetest {
namespace {

using Frames = std::vector<std::uint64_t>;

class FailureTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        boot();
        // Booting has already journalled the scene's awake and start hooks; dropping them leaves
        // the tests with the entries of their own steps.
        journal().clear();
    }
};

// One way for the engine to enter a step that fails. Whatever the way in, `after` and the delay
// set up by `arrange` must add up to frame 2, because the test checks all cases against the same
// frame numbers.
struct BoundaryCase {
    const char* what;
    int after;  // frames to run before arranging; the step ends on frame 2
    std::function<void(engine::Engine&, Recorder& box)> arrange;
    const char* step;      // as the trace names it
    const char* recorded;  // what the step did before it ended
};

TEST_F(FailureTest, AMissingObjectEndsTheStepAndTheRestOfTheFrameRuns) {
    // How the cases reach frame 2 with ticks of 0.25 s: the delayed call waits 0.5 s from frame 0,
    // which is two ticks. The routine starts after frame 1, records at once and resumes one tick
    // later. The posted step is queued after frame 1 and runs in the next frame.
    const BoundaryCase cases[] = {
        {"delayed call", 0, [](engine::Engine&, Recorder& box) { box.invokeLater("abortHalfway", 0.5); },
         "Recorder.abortHalfway", "before"},
        {"completion", 0,
         [](engine::Engine&, Recorder& box) {
             // The tween lasts one tick, yet its completion is expected on frame 2: the method is
             // called a frame after the tween's time is up.
             box.tween(box.object(), engine::move({.x = 1}).time(0.25).onComplete("abortHalfway"));
         },
         "Recorder.abortHalfway", "before"},
        {"routine resumption", 1, [](engine::Engine&, Recorder& box) { box.startRoutine("timedAbort"); }, "routine",
         "timedAbort"},
        {"posted step", 1, [](engine::Engine& e, Recorder& box) { e.post([&box] { box.abortHalfway(); }); },
         "posted event", "before"},
    };
    for (const BoundaryCase& c : cases) {
        boot();
        journal().clear();
        // Drops the events of earlier cases and of this boot, so that the single abort counted
        // below belongs to this case.
        trace_.str("");
        Recorder& director = recorder("director");
        // Two bystanders show that the frame goes on. This call repeats on every tick, so a gap at
        // frame 2 would mean that the abort had cut the frame short.
        director.invokeRepeating("pong", 0.25, 0.25);
        // Three ticks long, so it is still under way when the step ends on frame 2, and must have
        // arrived at y = 3 by frame 4.
        director.tween(object("keeper"), engine::move({.y = 3}).time(0.75).ease(engine::Ease::Linear));
        run(c.after);
        c.arrange(*engine_, recorder("box"));
        // Brings each case to four frames in total, whatever it ran before arranging.
        run(4 - c.after);

        EXPECT_EQ(framesOf("box", c.recorded).size(), 1u) << c.what;
        // "after" and "unreached" are what the two aborting methods would record past their failed
        // lookup.
        EXPECT_EQ(framesOf("box", "after"), Frames{}) << c.what;
        EXPECT_EQ(framesOf("box", "unreached"), Frames{}) << c.what;
        EXPECT_EQ(framesOf("director", "pong"), (Frames{1, 2, 3, 4})) << c.what;
        EXPECT_EQ(object("keeper").position().y, 3) << c.what;
        const auto aborts = traced("abort");
        ASSERT_EQ(aborts.size(), 1u) << c.what;
        EXPECT_EQ(aborts[0]["frame"], 2) << c.what;
        EXPECT_EQ(aborts[0]["step"], c.step) << c.what;
        EXPECT_EQ(aborts[0]["why"], "no object named 'nobody'") << c.what;
    }
}

struct ComponentCase {
    const char* operation;
    std::function<void(engine::GameObject&)> use;
    const char* why;
};

TEST_F(FailureTest, AMissingComponentEndsTheStepWithItsName) {
    const ComponentCase cases[] = {
        {"hide", [](engine::GameObject& o) { o.hide(); }, "object 'plain' has no sprite"},
        {"setSprite", [](engine::GameObject& o) { o.setSprite("red"); }, "object 'plain' has no sprite"},
        {"playSound", [](engine::GameObject& o) { o.playSound(); }, "object 'plain' has no sound source"},
        {"stopSound", [](engine::GameObject& o) { o.stopSound(); }, "object 'plain' has no sound source"},
        {"playParticles", [](engine::GameObject& o) { o.playParticles(); }, "object 'plain' has no particle system"},
        {"stopParticles", [](engine::GameObject& o) { o.stopParticles(); }, "object 'plain' has no particle system"},
        {"setButtonEnabled", [](engine::GameObject& o) { o.setButtonEnabled(true); }, "object 'plain' has no button"},
        {"setColliderSize",
         [](engine::GameObject& o) {
             o.setColliderSize({1, 1});
         },
         "object 'plain' has no collider"},
        {"setText", [](engine::GameObject& o) { o.setText("hi"); }, "object 'plain' has no text element"},
        {"setImage", [](engine::GameObject& o) { o.setImage("a.png"); }, "object 'plain' has no image element"},
        {"rendererBounds", [](engine::GameObject& o) { o.rendererBounds(); }, "object 'plain' has no renderer"},
    };
    for (const ComponentCase& c : cases) {
        // The engine is kept from case to case, so the trace has to be emptied for the count of
        // one abort to hold.
        trace_.str("");
        bool reached = false;
        // The lambda holds references to `reached` and `c`, so it has to run before this pass of
        // the loop ends; run(1) sees to that.
        during([&] {
            c.use(object("plain"));
            reached = true;
        });
        run(1);
        EXPECT_FALSE(reached) << c.operation;
        const auto aborts = traced("abort");
        ASSERT_EQ(aborts.size(), 1u) << c.operation;
        EXPECT_EQ(aborts[0]["why"], c.why) << c.operation;
    }
}

TEST_F(FailureTest, WhatTheStepDidBeforeStaysDone) {
    // The step ends at hide(), because 'plain' has no sprite, and the move to -100 is not reached.
    // The tween was started before that and lives on: begun on frame 1 with 0.5 s, its time is up
    // on frame 3 and "ping" follows on frame 4.
    during([&] {
        object("box").setPosition({2, 0, 0});
        recorder("box").tween(object("box"), engine::move({.x = 4}).time(0.5).onComplete("ping"));
        object("plain").hide();
        object("box").setPosition({-100, 0, 0});
    });
    run(4);
    EXPECT_EQ(object("box").position().x, 4);
    EXPECT_EQ(framesOf("box", "ping"), Frames{4});
}

TEST_F(FailureTest, TheDebugChannelIsOffByDefault) {
    EXPECT_FALSE(engine_->debug().verbose());
    testing::internal::CaptureStderr();
    during([&] { engine_->find("nobody"); });
    run(1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    engine_->debug().setVerbose(true);
    testing::internal::CaptureStderr();
    during([&] { engine_->find("nobody"); });
    // Due on frame 2, the same frame as the step posted above. The expected text puts the posted
    // step first, so this also pins the order of the two within a frame.
    recorder("box").invokeLater("abortHalfway", 0.25);
    run(1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "debug: posted event ended: no object named 'nobody'\n"
              "debug: Recorder.abortHalfway ended: no object named 'nobody'\n");
}

}  // namespace
}  // namespace enginetest

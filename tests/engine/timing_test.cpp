// Delayed calls, repeating calls and routines: when they run, measured in frames of game time, and
// that they end with their behaviour or object.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine_fixture.hpp"

namespace enginetest {
namespace {

using Frames = std::vector<std::uint64_t>;

// Clearing the journal after boot leaves out whatever the scene's start-up recorded, so a test
// sees just the lines it causes, with frames counted from that boot.
class TimingTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        boot();
        journal().clear();
    }
};

struct DelayCase {
    double dt, seconds;
    std::uint64_t frame;
};

// The expected frame is the delay divided by the frame length, rounded up and at least 1: 0.3 s in
// frames of 0.25 s is not reached at frame 1 (0.25) but is at frame 2 (0.5). Sixty additions of
// 1.0 / 60 need not give exactly 1, yet the call is due on frame 60, so a rounding step must not
// cost a frame.
TEST_F(TimingTest, ADelayedCallRunsOnTheFirstFrameAtOrAfterItsTime) {
    const DelayCase cases[] = {
        {0.25, 1, 4},      {0.25, 0, 1},        {0.25, 0.1, 1}, {0.25, 0.3, 2},
        {1.0 / 60, 1, 60}, {1.0 / 60, 0.5, 30}, {0.2, 1, 5},    {0.1, 0.3, 3},
    };
    for (const DelayCase& c : cases) {
        boot();
        journal().clear();
        recorder("box").invokeLater("ping", c.seconds);
        // Five frames past the due one let a late or second call show up in the list, which must
        // hold exactly one frame.
        run(static_cast<int>(c.frame) + 5, c.dt);
        EXPECT_EQ(framesOf("box", "ping"), Frames{c.frame}) << c.seconds << " s in frames of " << c.dt;
    }
}

TEST_F(TimingTest, ACallScheduledDuringAFrameCountsFromTheNextFrame) {
    run(2);
    // The request is made inside frame 3, whose own 0.25 s does not count: four further frames
    // make up the second, giving 7 and not 6.
    during([&] { recorder("box").invokeLater("ping", 1); });
    run(8);
    EXPECT_EQ(framesOf("box", "ping"), Frames{7});
}

struct RepeatCase {
    double dt, first, interval;
    Frames frames;  // within the first 12 frames
};

// In the first case the start at 0.5 s falls on frame 2, and 1 s is four frames, hence 2, 6, 10.
TEST_F(TimingTest, RepeatingCallsKeepTheirIntervalAndRunAtMostOncePerFrame) {
    const RepeatCase cases[] = {
        {0.25, 0.5, 1, {2, 6, 10}},
        {0.25, 0, 0.25, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {0.25, 0.25, 0.75, {1, 4, 7, 10}},
        {1.5, 0.5, 0.5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},  // long frames owe several: one each
    };
    for (const RepeatCase& c : cases) {
        boot();
        journal().clear();
        recorder("box").invokeRepeating("pong", c.first, c.interval);
        run(12, c.dt);
        EXPECT_EQ(framesOf("box", "pong"), c.frames)
            << c.first << " then every " << c.interval << " in frames of " << c.dt;
    }
}

struct RoutineCase {
    double dt;
    // begin is 0 in each case because startRoutine runs the body up to its first wait at once,
    // before a frame has passed.
    std::uint64_t begin, afterHalf, afterOneAndHalf;
};

TEST_F(TimingTest, ARoutineResumesOnTheFirstFrameAtOrAfterEachWaitEnds) {
    // timed: record, wait 0.5 s, record, wait 1 s, record.
    const RoutineCase cases[] = {
        {0.25, 0, 2, 6},
        {1.0 / 60, 0, 30, 90},
        {0.2, 0, 3, 8},  // the first wait ends between frames 2 and 3; the second counts from frame 3
        {1, 0, 1, 2},
    };
    for (const RoutineCase& c : cases) {
        boot();
        journal().clear();
        recorder("box").startRoutine("timed");
        run(static_cast<int>(c.afterOneAndHalf) + 5, c.dt);
        EXPECT_EQ(framesOf("box", "timed"), Frames{c.begin}) << c.dt;
        EXPECT_EQ(framesOf("box", "timed+0.5"), Frames{c.afterHalf}) << c.dt;
        EXPECT_EQ(framesOf("box", "timed+1.5"), Frames{c.afterOneAndHalf}) << c.dt;
    }
    EXPECT_EQ(engine_->runningRoutines(), 0u);
}

TEST_F(TimingTest, ARoutineStartedDuringAFrameWaitsFromThatFrame) {
    run(2);
    during([&] { recorder("box").startRoutine("timed"); });
    run(10);
    // Started inside frame 3, it records there; 0.5 s is two frames more (5) and 1 s another four
    // (9).
    EXPECT_EQ(framesOf("box", "timed"), Frames{3});
    EXPECT_EQ(framesOf("box", "timed+0.5"), Frames{5});
    EXPECT_EQ(framesOf("box", "timed+1.5"), Frames{9});
}

struct EndCase {
    const char* what;
    void (*end)(engine::Engine&, engine::GameObject& box);
};

TEST_F(TimingTest, CallsRoutinesAndCompletionsEndWithTheirBehaviourOrObject) {
    const EndCase cases[] = {
        {"behaviour removed",
         [](engine::Engine& e, engine::GameObject& box) { e.removeBehaviour(*box.behaviour<Recorder>()); }},
        {"object destroyed", [](engine::Engine& e, engine::GameObject& box) { e.destroy(box); }},
    };
    for (const EndCase& c : cases) {
        boot();
        Recorder& boxRecorder = recorder("box");
        boxRecorder.invokeLater("ping", 1);
        boxRecorder.invokeRepeating("pong", 0.5, 0.5);
        boxRecorder.startRoutine("timed");  // waiting for frame 2 when it ends
        // The target is the keeper but the completion would call the box's recorder, which is gone
        // by the time the tween ends.
        boxRecorder.tween(object("keeper"), engine::move({.x = 1}).time(0.5).onComplete("ping"));
        // Starting the routine has already recorded its first line, which would otherwise stand
        // before the destroy line expected below.
        journal().clear();
        during([&] { c.end(*engine_, object("box")); });
        run(12);
        EXPECT_EQ(journalLines(), std::vector<std::string>{"box destroy @1"}) << c.what;
        EXPECT_EQ(engine_->runningRoutines(), 0u) << c.what;
        EXPECT_EQ(object("keeper").position().x, 1) << c.what;  // the tween itself belongs to its target
    }
}

}  // namespace
}  // namespace enginetest

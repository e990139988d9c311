#include "frontend/frame_stats.hpp"

#include <gtest/gtest.h>

namespace frontend {
namespace {

// The stats' clock, moved by the test.
FrameStats::Clock::time_point fakeNow;
FrameStats::Clock::time_point now() { return fakeNow; }
void pass(double ms) { fakeNow += std::chrono::microseconds(static_cast<long long>(ms * 1000)); }

std::uint64_t allocations = 0;

struct Frame {
    double eventsMs = 1, updateMs = 2, paintMs = 3, presentMs = 4, aheadMs = 5, waitMs = 1;
    int allocationsAhead = 3;  // made after the present, so they count in the next interval
};

// A window's loop as window.cpp marks it: events, update, paint, present, the frame's end, then
// art ahead and the wait, which belong to the next interval.
struct WindowLoop {
    FrameStats stats{fakeNow, &now};
    WindowLoop() {
        stats.setMallocCounter([] { return allocations; });
    }

    void play(const Frame& f, int scene, double gameTime) {
        pass(f.eventsMs), stats.mark(FramePhase::Events);
        pass(f.updateMs), stats.mark(FramePhase::Update);
        pass(f.paintMs), stats.mark(FramePhase::Paint);
        pass(f.presentMs), stats.mark(FramePhase::Present);
        stats.endFrame(gameTime, scene);
        allocations += static_cast<std::uint64_t>(f.allocationsAhead);
        pass(f.aheadMs), stats.mark(FramePhase::Ahead);
        pass(f.waitMs), stats.mark(FramePhase::Wait);
    }
    void play(int frames, int scene) {
        for (int i = 0; i < frames; ++i) play(Frame{}, scene, 0);
    }
};

TEST(FrameStats, AnIntervalRunsFromFrameToFrameWithEveryPhaseInsideAndTheWorstSaysWhereItFell) {
    WindowLoop run;
    run.play(10, 2);
    Frame slow;
    slow.aheadMs = 30;  // the next scene's art made in one go, after frame 10 was shown
    run.play(slow, 2, 0.18);
    run.play(Frame{}, 2, 0.2);  // the interval that holds it
    run.play(5, 2);

    const FrameStats& s = run.stats;
    EXPECT_EQ(s.frames(), 17u);
    EXPECT_EQ(s.intervals().count(), 16u) << "the first frame ends the start-up, no interval";
    EXPECT_NEAR(s.intervals().percentile(0.5), 16, 0.16);
    EXPECT_NEAR(s.slowest().intervalMs, 41, 1e-9);
    EXPECT_NEAR(s.slowest().ms[static_cast<std::size_t>(FramePhase::Ahead)], 30, 1e-6);
    EXPECT_EQ(s.slowest().gameTime, 0.2);
    EXPECT_EQ(s.slowest().scene, 2);
    EXPECT_EQ(s.slowest().frame, 11u);
    const std::string report = s.report();
    EXPECT_NE(report.find("slowest interval 41.00 ms at game time 0.200 s in scene 2, frame 11 (events 1.00, update "
                          "2.00, paint 3.00, present 4.00, ahead 30.00, wait 1.00)"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("every library: mean 3.00, p50 3, p99 3, max 3"), std::string::npos) << report;
}

TEST(FrameStats, StartUpAndTheTimeOfAPausedOrHiddenWindowAreNoIntervals) {
    WindowLoop run;
    pass(80);
    run.play(3, 0);
    pass(500);  // hidden: nothing shown
    run.stats.leaveOut();
    run.play(3, 0);

    EXPECT_EQ(run.stats.intervals().count(), 5u);
    EXPECT_NEAR(run.stats.intervals().max(), 16, 1e-9);
    const std::string report = run.stats.report();
    EXPECT_NE(report.find("start-up 90.0 ms"), std::string::npos) << report;
}

// Frames in scene 2, then `framesInNext` frames in scene 3, the one `slowAt` frames after the
// switch slow.
std::string switchReport(int framesInNext, int slowAt) {
    WindowLoop run;
    run.play(5, 2);
    for (int i = 0; i < framesInNext; ++i) {
        Frame f;
        if (i == slowAt) f.paintMs = 20;
        run.play(f, 3, 0);
    }
    return run.stats.report();
}

TEST(FrameStats, ASwitchCostsTheWorstOfItsScenesFirstSecond) {
    const std::string late = switchReport(90, 2);
    EXPECT_NE(late.find("slowest scene switch 33.00 ms, 2 frames after the switch into scene 3"), std::string::npos)
        << late;
    EXPECT_NE(late.find("of the scene's first 61 frames"), std::string::npos) << late;

    const std::string afterASecond = switchReport(90, 70);
    EXPECT_NE(afterASecond.find("slowest scene switch 16.00 ms, 0 frames after"), std::string::npos) << afterASecond;

    const std::string endedOnSwitch = switchReport(1, 0);
    EXPECT_NE(endedOnSwitch.find("33.00 ms, 0 frames after the switch into scene 3"), std::string::npos)
        << endedOnSwitch;
    EXPECT_NE(endedOnSwitch.find("first 1 frames"), std::string::npos) << endedOnSwitch;
    EXPECT_NE(endedOnSwitch.find("(into scene): 33.0 (3)"), std::string::npos) << endedOnSwitch;
}

}  // namespace
}  // namespace frontend

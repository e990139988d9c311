// Strict mode: each fault that play passes over stops the run at once, with one line naming the
// scene, the game time, the step and its object, and why; without it play is as before.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/strict.hpp"
#include "engine_fixture.hpp"

namespace enginetest {
namespace {

// One table of faults drives both tests, each row arranging its fault on a freshly booted engine
// through the Recorder of "box". The first test turns strict mode on and expects run to throw a
// StrictStop whose text equals the row's line to the letter; the second leaves it off and expects
// four frames to pass without an exception. Each row boots again, so its game time starts from
// zero and a stopped run leaves nothing for the next.
struct Fault {
    const char* what;
    std::function<void(engine::Engine&, Recorder& box)> arrange;
    const char* line;
};

// The time in a line is that of the frame where the step ran. The tween of 0.25 s ends on frame 1,
// but its completion is called on frame 2, hence 0.500 s.
const std::vector<Fault> kFaults = {
    {"a step that meets a missing object", [](engine::Engine&, Recorder& box) { box.invokeLater("abortHalfway", 0.5); },
     "scene 0 (stage.json) at 0.500 s: Recorder.abortHalfway on 'box' ended: no object named 'nobody'"},
    {"a completion naming a method its owner lacks",
     [](engine::Engine&, Recorder& box) {
         box.tween(box.object(), engine::move({.x = 1}).time(0.25).onComplete("fly"));
     },
     "scene 0 (stage.json) at 0.500 s: Recorder.fly on 'box' ended: Recorder has no method 'fly'"},
    {"a routine that meets a missing object after its wait",
     [](engine::Engine&, Recorder& box) { box.startRoutine("timedAbort"); },
     "scene 0 (stage.json) at 0.250 s: Recorder.timedAbort (routine) on 'box' ended: no object named 'nobody'"},
    {"a load of a scene index the table lacks",
     [](engine::Engine& e, Recorder& box) { e.post([&box] { box.loadScene(42); }); },
     "scene 0 (stage.json) at 0.250 s: posted event ended: no scene with build index 42"},
};

class StrictTest : public EngineTest {};

TEST_F(StrictTest, EachFaultStopsTheRunWithOneLineSayingWhatEndedWhere) {
    for (const Fault& fault : kFaults) {
        boot().setStrict(true);
        fault.arrange(*engine_, recorder("box"));
        try {
            run(4);
            // Only reached when nothing was thrown. The failure is recorded without leaving the
            // loop, so the remaining rows are still tried.
            ADD_FAILURE() << fault.what << ": the run went on";
        } catch (const engine::StrictStop& stop) {
            EXPECT_EQ(std::string(stop.what()), fault.line) << fault.what;
        }
    }
}

// Four frames reach 1 s, well past the latest fault at 0.5 s.
TEST_F(StrictTest, WithoutItEachFaultEndsOnlyItsStep) {
    for (const Fault& fault : kFaults) {
        boot();
        fault.arrange(*engine_, recorder("box"));
        EXPECT_NO_THROW(run(4)) << fault.what;
    }
}

}  // namespace
}  // namespace enginetest

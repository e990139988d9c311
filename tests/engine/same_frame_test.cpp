// What one step of a frame does to the rest of that frame: stops and pauses asked inside the
// completion pass, behaviours added during a frame, and behaviours removed during a frame.
// Frames are kTick (0.25 s) long: a 1 s tween requested between frames ends on frame 4 and its
// completion is due on frame 5.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine_fixture.hpp"

namespace enginetest {
namespace {

using engine::Ease;
using engine::Engine;
using engine::GameObject;
using Frames = std::vector<std::uint64_t>;
using Lines = std::vector<std::string>;

// Runs what the test hands it when its method "act" is called by name.
class Actor : public engine::Script<Actor> {
public:
    static constexpr std::string_view kType = "Actor";
    static const engine::Methods<Actor>& methods() {
        static const engine::Methods<Actor> table{{"act", &Actor::act}};
        return table;
    }
    void act() { action(); }
    std::function<void()> action = [] {};

    using Behaviour::invokeLater;
    using Behaviour::tween;
};

engine::TweenRequest oneSecond(const char* completion) {
    return engine::move({.x = 1}).time(1).ease(Ease::Linear).onComplete(completion);
}

class SameFrameTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        boot();
        journal().clear();
    }
    Actor& actorOn(std::string_view name) { return engine_->addBehaviour<Actor>(object(name)); }
};

struct CompletionPassCase {
    const char* what;
    std::function<void(Engine&, GameObject& other)> inFirstCompletion;
    std::function<void(Engine&, GameObject& other)> onFrame8;
    Frames otherCompletions;
};

TEST_F(SameFrameTest, StopAndPauseInsideTheCompletionPassReachCompletionsDueInThatPass) {
    // "box" and "keeper" end on frame 4; the box's completion comes first and acts on the keeper.
    const CompletionPassCase cases[] = {
        {"stop drops the other's completion", [](Engine& e, GameObject& o) { e.stopTweens(o); }, nullptr, {}},
        {"pause withholds it until resume", [](Engine& e, GameObject& o) { e.pauseTweens(o); },
         [](Engine& e, GameObject& o) { e.resumeTweens(o); }, {8}},
        {"pause and resume in the same pass leave it due", [](Engine& e, GameObject& o) {
             e.pauseTweens(o);
             e.resumeTweens(o);
         }, nullptr, {5}},
    };
    for (const CompletionPassCase& c : cases) {
        boot();
        journal().clear();
        Actor& actor = actorOn("box");
        actor.action = [&] { c.inFirstCompletion(*engine_, object("keeper")); };
        actor.tween(object("box"), oneSecond("act"));
        recorder("keeper").tween(object("keeper"), oneSecond("ping"));
        run(7);
        if (c.onFrame8) during([&] { c.onFrame8(*engine_, object("keeper")); });
        run(5);
        EXPECT_EQ(framesOf("keeper", "ping"), c.otherCompletions) << c.what;
        EXPECT_EQ(engine_->runningTweens(), 0u) << c.what;
    }
}

}  // namespace
}  // namespace enginetest

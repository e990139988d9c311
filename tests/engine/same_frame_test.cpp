// What one step of a frame does to the rest of that frame: stops and pauses asked inside the
// completion pass, behaviours added during a frame, and behaviours removed during a frame, which
// go at its end; and calls of no delay and waits of no time, which come on the next frame
// whatever phase asked for them.
// Frames are kTick (0.25 s) long: a 1 s tween requested between frames ends on frame 4 and its
// completion is due on frame 5.

#include <functional>
#include <sstream>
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
        static const engine::Methods<Actor> table{
            {"act", &Actor::act}, {"actAfterATick", &Actor::actAfterATick}, {"waitNoTime", &Actor::waitNoTime}};
        return table;
    }
    void act() { action(); }
    void onPointerDown() override { action(); }
    engine::Routine actAfterATick() {
        co_await wait(0.25);
        action();
    }
    engine::Routine waitNoTime() {
        co_await wait(0);
        journal().push_back({engine().frame(), engine().now(), object().name(), "resumed"});
    }
    std::function<void()> action = [] {};

    using Behaviour::invokeLater;
    using Behaviour::startRoutine;
    using Behaviour::tween;
};

// Notes where its object stands as it starts, as an effect with a relative target reads it.
class Reader : public engine::Script<Reader> {
public:
    static constexpr std::string_view kType = "Reader";
    static const engine::Methods<Reader>& methods() {
        static const engine::Methods<Reader> table;
        return table;
    }
    void awake() override { note("awake"); }
    void start() override {
        std::ostringstream what;
        what << "start at x " << object().position().x;
        note(what.str());
    }

private:
    void note(std::string what) {
        journal().push_back({engine().frame(), engine().now(), object().name(), std::move(what)});
    }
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
        {"pause withholds it until resume",
         [](Engine& e, GameObject& o) { e.pauseTweens(o); },
         [](Engine& e, GameObject& o) { e.resumeTweens(o); },
         {8}},
        {"pause and resume in the same pass leave it due",
         [](Engine& e, GameObject& o) {
             e.pauseTweens(o);
             e.resumeTweens(o);
         },
         nullptr,
         {5}},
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

struct AddedCase {
    const char* what;
    std::function<void(Actor&)> add;  // has the actor add a Reader to "box"
    Lines journal;
};

TEST_F(SameFrameTest, ABehaviourAddedDuringAFrameStartsAsItIsAdded) {
    // "box" goes from x 0 to 4 in one second, 1 a frame, and has a ping due on frame 2. The
    // Reader is added after frame 1.
    const AddedCase cases[] = {
        {"by a delayed call",
         [](Actor& a) { a.invokeLater("act", 0.25); },
         {"box ping @2", "box awake @2", "box start at x 1 @2"}},
        {"by a completion",
         [this](Actor& a) { a.tween(object("keeper"), oneSecond("act").time(0.5)); },
         {"box ping @2", "box awake @4", "box start at x 3 @4"}},
        {"by a posted event",
         [this](Actor& a) { during([&a] { a.act(); }); },
         {"box awake @2", "box start at x 1 @2", "box ping @2"}},
        {"between frames",
         [this](Actor& a) {
             run(2);
             a.act();
         },
         {"box ping @2", "box awake @3", "box start at x 3 @3"}},
    };
    for (const AddedCase& c : cases) {
        boot();
        journal().clear();
        Actor& actor = actorOn("director");
        actor.action = [&] { engine_->addBehaviour<Reader>(object("box")); };
        recorder("box").tween(object("box"), engine::move({.x = 4}).time(1).ease(Ease::Linear));
        recorder("box").invokeLater("ping", 0.5);
        run(1);
        c.add(actor);
        run(3);
        EXPECT_EQ(journalLines(), c.journal) << c.what;
    }
}

struct RemovedCase {
    const char* what;
    std::function<void(Actor&)> before;  // before the box's calls are scheduled
    std::function<void(Actor&)> after;   // after frame 1
};

TEST_F(SameFrameTest, ABehaviourRemovedDuringAFrameKeepsThatFramesDueCallsAndCompletions) {
    // The box's recorder has a delayed call, a repeating call and a completion (a routine) due
    // on frame 2; the actor removes the recorder during frame 2.
    const RemovedCase cases[] = {
        {"by a posted event", nullptr, [this](Actor& a) { during([&a] { a.act(); }); }},
        {"by a delayed call due before its own", nullptr, [](Actor& a) { a.invokeLater("act", 0.2); }},
        {"by a completion earlier in the same pass",
         [this](Actor& a) { a.tween(object("plain"), oneSecond("act").time(0.25)); }, nullptr},
    };
    for (const RemovedCase& c : cases) {
        boot();
        journal().clear();
        Actor& actor = actorOn("director");
        actor.action = [&] { engine_->removeBehaviour(recorder("box")); };
        if (c.before) c.before(actor);
        Recorder& box = recorder("box");
        box.invokeLater("ping", 0.5);
        box.invokeRepeating("pong", 0.5, 0.25);
        box.tween(object("keeper"), oneSecond("timed").time(0.25));
        run(1);
        if (c.after) c.after(actor);
        run(5);
        EXPECT_EQ(journalLines(), (Lines{"box ping @2", "box pong @2", "box timed @2", "box destroy @2"})) << c.what;
        EXPECT_EQ(engine_->runningRoutines(), 0u) << c.what;
    }
}

struct PhaseCase {
    const char* phase;
    std::function<void(Actor&)> arrange;  // has the actor act in that phase
    std::uint64_t actsOn;
};

// A call of no delay, or a wait of no time, asked for in any phase of a frame comes on the next
// frame, never later in the one that asked, even from the phases that run before the calls'.
TEST_F(SameFrameTest, NoDelayAndNoWaitComeOnTheNextFrameFromEveryPhase) {
    const PhaseCase cases[] = {
        {"a posted step", [this](Actor& a) { during([&a] { a.act(); }); }, 1},
        {"a press",
         [this](Actor&) {
             engine_->setPointer(engine_->camera().worldToScreen({1, 0.5f, 0}, engine_->viewport()), true);
         },
         1},
        {"a delayed call", [](Actor& a) { a.invokeLater("act", 0); }, 1},
        {"a routine", [](Actor& a) { a.startRoutine("actAfterATick"); }, 1},
        {"a completion", [this](Actor& a) { a.tween(object("front"), oneSecond("act")); }, 5},
    };
    for (const PhaseCase& c : cases) {
        boot(kPointer);
        journal().clear();
        Actor& actor = actorOn("front");
        Actor& waiter = actorOn("back");
        std::uint64_t actedOn = 0;
        actor.action = [&] {
            actedOn = engine_->frame();
            recorder("director").invokeLater("ping", 0);
            waiter.startRoutine("waitNoTime");
        };
        c.arrange(actor);
        run(8);
        EXPECT_EQ(actedOn, c.actsOn) << c.phase;
        EXPECT_EQ(framesOf("director", "ping"), Frames{c.actsOn + 1}) << c.phase;
        EXPECT_EQ(framesOf("back", "resumed"), Frames{c.actsOn + 1}) << c.phase;
    }
}

}  // namespace
}  // namespace enginetest

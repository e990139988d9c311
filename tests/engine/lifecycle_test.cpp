// Behaviour hooks (creation, start, destruction), methods called by name, and removal of objects
// and behaviours, which takes effect at the end of the frame.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine_fixture.hpp"

namespace enginetest {
namespace {

using Frames = std::vector<std::uint64_t>;
using Lines = std::vector<std::string>;

// Index of the first line equal to `line`, or -1 if there is none. As -1 is less than any index, a
// caller comparing positions must first check that the line is there.
std::ptrdiff_t position(const Lines& lines, const std::string& line) {
    auto it = std::find(lines.begin(), lines.end(), line);
    return it == lines.end() ? -1 : it - lines.begin();
}

class LifecycleTest : public EngineTest {
protected:
    // The journal is not cleared after booting, because the tests of the start order read the
    // lines that the boot wrote. Tests that look at later steps clear it themselves.
    void SetUp() override {
        EngineTest::SetUp();
        boot();
    }
};

TEST_F(LifecycleTest, StartHooksRunOnceAfterEveryObjectOfTheSceneExists) {
    // "director" comes first in the file and looks for "grandchild", which comes last.
    const Lines expected{
        "director awake @0",
        "box awake @0",
        "keeper awake @0",
        "child awake @0",
        "grandchild awake @0",
        "director start @0",
        "director start sees grandchild @0",
        "box start @0",
        "keeper start @0",
        "child start @0",
        "grandchild start @0",
    };
    EXPECT_EQ(journalLines(), expected);
    // Further frames must add nothing: neither hook runs a second time.
    run(5);
    EXPECT_EQ(journalLines(), expected);
}

TEST_F(LifecycleTest, ABehaviourAddedAtRunTimeStartsOnceAsItIsAdded) {
    journal().clear();
    recorder("box").invokeLater("ping", 0.75);  // due on frame 3
    run(2);
    // Posted after frame 2, so it runs on frame 3, where the delayed "ping" is due as well. Both
    // hooks of the new behaviour must run inside the posted step, and thus ahead of the ping.
    during([&] { engine_->addBehaviour<Recorder>(object("plain")); });
    run(1);
    const Lines lines = journalLines();
    // Without this guard an absent start line would give -1 and pass the comparison with the ping.
    ASSERT_NE(position(lines, "plain start @3"), -1) << testing::PrintToString(lines);
    EXPECT_LT(position(lines, "plain awake @3"), position(lines, "plain start @3"));
    EXPECT_LT(position(lines, "plain start @3"), position(lines, "box ping @3"));
    run(3);
    EXPECT_EQ(framesOf("plain", "start"), Frames{3});
}

TEST_F(LifecycleTest, ABehaviourAddedAsTheSceneIsCreatedStartsWithTheScene) {
    // "sponsor" adds a Recorder to itself in its creation hook, before "late" exists. The added
    // one starts in the scene's start pass, after those the scene file attached.
    boot(kSponsor);
    Lines lines = journalLines();
    // The journal still holds the lines of the stage scene that SetUp() booted, so the list is cut
    // down to the two objects of interest.
    std::erase_if(lines, [](const std::string& l) { return !l.starts_with("sponsor") && !l.starts_with("late"); });
    EXPECT_EQ(lines, (Lines{"sponsor awake @0", "late awake @0", "late start @0", "sponsor start @0"}));
}

TEST_F(LifecycleTest, AnObjectRemovedDuringAFrameStaysUntilTheEndOfThatFrame) {
    journal().clear();
    recorder("box").invokeLater("ping", 0.75);
    run(2);
    bool foundLater = false;
    // Both steps run on frame 3, in the order posted. The second one still finds the box, and the
    // ping due on that frame is still delivered; the destroy hook comes last, and the name is free
    // afterwards.
    during([&] { engine_->destroy(object("box")); });
    during([&] { foundLater = engine_->tryFind("box") != nullptr; });
    run(1);
    EXPECT_TRUE(foundLater);
    EXPECT_EQ(journalLines(), (Lines{"box ping @3", "box destroy @3"}));
    EXPECT_EQ(engine_->tryFind("box"), nullptr);
}

// Names need not be unique: a lookup finds the first made of that name still there.
TEST_F(LifecycleTest, ALookupByASharedNameFindsTheFirstMadeUntilItGoes) {
    engine::GameObject& first = object("box");
    engine::GameObject& second = engine_->createObject("box");
    EXPECT_EQ(engine_->tryFind("box"), &first);
    engine::GameObject* duringFrame = nullptr;
    during([&] {
        engine_->destroy(first);
        // Being marked for removal does not hide the object: until the frame ends the lookup still
        // gives the first one, not the second.
        duringFrame = engine_->tryFind("box");
    });
    run(1);
    EXPECT_EQ(duringFrame, &first);
    EXPECT_EQ(engine_->tryFind("box"), &second);
    engine_->createObject("box");
    EXPECT_EQ(engine_->tryFind("box"), &second) << "one made later does not come first";
    // Called between frames this time; the removal takes effect with the next run(1). The third
    // "box" is then the one found, and `second` serves for its address alone.
    engine_->destroy(second);
    run(1);
    ASSERT_NE(engine_->tryFind("box"), nullptr);
    EXPECT_NE(engine_->tryFind("box"), &second);
}

// What is worked out from which objects hold which behaviours may be kept while this stands still.
TEST_F(LifecycleTest, TheCompositionVersionMovesWhenObjectsOrBehavioursComeOrGo) {
    const struct {
        const char* change;
        std::function<void(engine::Engine&)> make;
    } cases[] = {
        {"an object made", [](engine::Engine& e) { e.createObject("late"); }},
        {"a behaviour added", [](engine::Engine& e) { e.addBehaviour<Recorder>(e.find("box")); }},
        {"a behaviour removed", [](engine::Engine& e) { e.removeBehaviour(*e.find("box").behaviour<Recorder>()); }},
        {"an object destroyed", [](engine::Engine& e) { e.destroy(e.find("parent")); }},
    };
    // The cases build on one another in a single engine. Each first runs an idle frame to show
    // that time alone leaves the version as it was, then makes its change. The version is compared
    // after the frame has ended, since removals take effect there.
    for (const auto& c : cases) {
        const std::uint64_t before = engine_->compositionVersion();
        run(1);
        EXPECT_EQ(engine_->compositionVersion(), before) << "a frame with no change, before " << c.change;
        during([&] { c.make(*engine_); });
        run(1);
        EXPECT_NE(engine_->compositionVersion(), before) << c.change;
    }
}

TEST_F(LifecycleTest, ChildrenGoWithTheirParent) {
    journal().clear();
    during([&] { engine_->destroy(object("parent")); });
    run(1);
    for (const char* name : {"parent", "child", "grandchild"}) EXPECT_EQ(engine_->tryFind(name), nullptr) << name;
    // "parent" has no Recorder and so leaves no line. The child's hook is expected before the
    // grandchild's.
    EXPECT_EQ(journalLines(), (Lines{"child destroy @1", "grandchild destroy @1"}));
    run(2);
    EXPECT_EQ(journal().size(), 2u);
}

TEST_F(LifecycleTest, AChildMovedAwayBeforeTheEndOfTheFrameStays) {
    journal().clear();
    during([&] {
        engine_->destroy(object("parent"));
        // What goes with a parent is settled at the end of the frame, not when destroy() is
        // called. A child detached in between is spared, and its own child with it, so no destroy
        // hook may run.
        object("child").setParent(nullptr);
    });
    run(1);
    EXPECT_EQ(engine_->tryFind("parent"), nullptr);
    ASSERT_NE(engine_->tryFind("child"), nullptr);
    ASSERT_NE(engine_->tryFind("grandchild"), nullptr);
    EXPECT_EQ(object("child").position(), (engine::Vec3{3, 1, 0}));
    EXPECT_TRUE(journal().empty()) << testing::PrintToString(journalLines());
}

TEST_F(LifecycleTest, AnObjectMadeTheChildOfARemovedOneDuringTheFrameGoesWithIt) {
    during([&] {
        engine_->destroy(object("parent"));
        // The reverse of the case above: the box joins after destroy() was called and is still
        // taken along.
        object("box").setParent(&object("parent"));
    });
    run(1);
    EXPECT_EQ(engine_->tryFind("box"), nullptr);
}

// Does what a case asks as it is destroyed.
class DestroyHook : public engine::Script<DestroyHook> {
public:
    static constexpr std::string_view kType = "DestroyHook";
    static const engine::Methods<DestroyHook>& methods() {
        static const engine::Methods<DestroyHook> none;
        return none;
    }
    // `does` must be set before the behaviour is destroyed, as calling an empty std::function
    // throws std::bad_function_call.
    void onDestroy() override { does(engine()); }
    std::function<void(engine::Engine&)> does;
};

// In both cases the hook changes the set of dying objects while the end of the frame is already
// removing things. In the first, the box loses its hook, which then destroys "parent"; in the
// second, the dying child's hook makes "late" under "parent". Everything must still be gone within
// frame 1, while the box itself stays.
TEST_F(LifecycleTest, WhatADestructionHookPutsUnderADyingParentGoesWithIt) {
    // "parent" holds no behaviour of its own: with its children's ended it could go at once, but
    // it must wait for everything below it, or that would be left under a parent that has gone.
    const struct {
        const char* what;
        const char* hookOn;
        std::function<void(engine::Engine&)> does;
        std::function<void(engine::Engine&, DestroyHook&)> trigger;
    } cases[] = {
        {"the hook destroys the parent", "box", [](engine::Engine& e) { e.destroy(e.find("parent")); },
         [](engine::Engine& e, DestroyHook& hook) { e.removeBehaviour(hook); }},
        {"the hook makes a child of the dying parent", "child",
         [](engine::Engine& e) { e.createObject("late", &e.find("parent")); },
         [](engine::Engine& e, DestroyHook&) { e.destroy(e.find("parent")); }},
    };
    for (const auto& c : cases) {
        // A fresh scene for each case, since the one before has destroyed "parent" and its
        // children.
        boot();
        journal().clear();
        auto& hook = engine_->addBehaviour<DestroyHook>(object(c.hookOn));
        hook.does = c.does;
        during([&] { c.trigger(*engine_, hook); });
        run(1);
        for (const char* name : {"parent", "child", "grandchild", "late"})
            EXPECT_EQ(engine_->tryFind(name), nullptr) << c.what << ": " << name;
        EXPECT_EQ(journalLines(), (Lines{"child destroy @1", "grandchild destroy @1"})) << c.what;
        EXPECT_NE(engine_->tryFind("box"), nullptr) << c.what;
    }
}

TEST_F(LifecycleTest, ABehaviourRemovedDuringAFrameGoesAtItsEnd) {
    journal().clear();
    Recorder& boxRecorder = recorder("box");
    // Leaves two things pending on the behaviour: this call, due on frame 4, and the routine
    // below. Removal on frame 1 must cancel both.
    boxRecorder.invokeLater("ping", 1);
    boxRecorder.startRoutine("timed");  // would resume on frame 2
    std::size_t countLater = 0;
    during([&] { engine_->removeBehaviour(boxRecorder); });
    during([&] { countLater = object("box").behaviours().size(); });
    run(1);
    EXPECT_EQ(countLater, 1u);
    EXPECT_EQ(object("box").behaviour<Recorder>(), nullptr);
    // Runs to frame 11, well past the times at which the call and the routine would have recorded.
    // `boxRecorder` is gone by now and must not be used.
    run(10);
    EXPECT_EQ(journalLines(), (Lines{"box timed @0", "box destroy @1"}));
    EXPECT_EQ(engine_->runningRoutines(), 0u);
}

TEST_F(LifecycleTest, MethodsAreCalledByName) {
    Recorder& boxRecorder = recorder("box");
    EXPECT_TRUE(boxRecorder.hasMethod("ping"));
    // A routine counts as a method too, and names are matched by case, as the next check shows.
    EXPECT_TRUE(boxRecorder.hasMethod("timed"));
    EXPECT_FALSE(boxRecorder.hasMethod("Ping"));
    journal().clear();
    // Runs at once, outside any frame, hence the entry on frame 0.
    engine_->call(boxRecorder, "ping", engine::CallCause::Direct);
    EXPECT_EQ(journalLines(), (Lines{"box ping @0"}));
}

TEST_F(LifecycleTest, CallingAMissingMethodIsADiagnosticAndTheFrameGoesOn) {
    journal().clear();
    // An unknown name is accepted here and looked up when the call falls due, so the error is
    // printed during run(1), inside the capture. The ping is due on the same frame and must still
    // be delivered.
    recorder("box").invokeLater("fly", 0.25);
    recorder("box").invokeLater("ping", 0.25);
    testing::internal::CaptureStderr();
    run(1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "tinkerlane: error: Recorder on 'box' has no method 'fly'\n");
    EXPECT_EQ(journalLines(), (Lines{"box ping @1"}));
}

}  // namespace
}  // namespace enginetest

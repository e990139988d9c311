// Loading a scene: requested during a frame, it takes effect at the frame's end; every object that
// is not persistent goes with its tweens, calls and routines; the new scene's creation hooks and
// then its start hooks run before its first frame.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene_error.hpp"
#include "engine_fixture.hpp"

namespace enginetest {
namespace {

using Frames = std::vector<std::uint64_t>;
using Lines = std::vector<std::string>;

class SceneLoadTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        boot();
        journal().clear();
    }
};

TEST_F(SceneLoadTest, ALoadRequestedDuringAFrameTakesEffectAtItsEnd) {
    Recorder& boxRecorder = recorder("box");
    boxRecorder.invokeRepeating("pong", 0.75, 0.25);  // frames 3, 4, ...
    run(2);
    int indexLater = -1;
    during([&] { recorder("director").loadScene(kNext); });
    during([&] { indexLater = engine_->sceneIndex(); });
    run(1);
    EXPECT_EQ(indexLater, kStage);
    EXPECT_EQ(engine_->sceneIndex(), kNext);
    const Lines expected{
        "box pong @3",          // the rest of the frame ran
        "director destroy @3",  // then the old scene went
        "box destroy @3",      "child destroy @3", "grandchild destroy @3",
        "newcomer awake @3",  // and the new one was created and started before frame 4
        "newcomer start @3",
    };
    EXPECT_EQ(journalLines(), expected);
    const auto loads = traced("scene.load");
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[1]["index"], kNext);
    EXPECT_EQ(loads[1]["frame"], 3);
}

TEST_F(SceneLoadTest, NothingOfTheOldSceneRunsInTheNewOne) {
    Recorder& boxRecorder = recorder("box");
    boxRecorder.tween(object("box"), engine::move({.x = 10}).time(5).onComplete("ping"));
    boxRecorder.tween(object("keeper"), engine::move({.x = 10}).time(1).onComplete("ping"));  // owner goes
    boxRecorder.invokeLater("ping", 2);
    boxRecorder.invokeRepeating("pong", 1, 1);
    boxRecorder.startRoutine("timed");
    journal().clear();
    during([&] { boxRecorder.loadScene(kNext); });
    run(1);
    journal().clear();
    run(40);
    EXPECT_TRUE(journal().empty()) << testing::PrintToString(journalLines());
    EXPECT_EQ(engine_->runningRoutines(), 0u);
    EXPECT_EQ(engine_->runningTweens(), 0u);
    EXPECT_EQ(engine_->tryFind("box"), nullptr);
}

TEST_F(SceneLoadTest, PersistentObjectsStayWithTheirTweensAndAreNotStartedAgain) {
    Recorder& keeperRecorder = recorder("keeper");
    keeperRecorder.tween(object("keeper"),
                         engine::move({.y = 4}).time(2).ease(engine::Ease::Linear).onComplete("ping"));
    run(2);
    during([&] { keeperRecorder.loadScene(kNext); });
    run(1);
    EXPECT_FLOAT_EQ(object("keeper").position().y, 1.5f);
    run(10);
    EXPECT_EQ(framesOf("keeper", "ping"), Frames{9});
    EXPECT_EQ(object("keeper").position().y, 4);
    EXPECT_EQ(framesOf("keeper", "start"), Frames{});
    EXPECT_EQ(framesOf("keeper", "awake"), Frames{});
}

TEST_F(SceneLoadTest, BootingIntoALaterSceneBringsTheKeepersOfSceneZero) {
    boot(kNext);
    EXPECT_NE(engine_->tryFind("keeper"), nullptr);
    EXPECT_NE(engine_->tryFind("newcomer"), nullptr);
    EXPECT_EQ(engine_->tryFind("director"), nullptr);
    EXPECT_EQ(engine_->sceneIndex(), kNext);
}

TEST_F(SceneLoadTest, ASceneThatCannotBeReadLeavesTheSceneAsItWas) {
    during([&] { recorder("director").loadScene(kMissing); });
    try {
        run(1);
        ADD_FAILURE() << "the load did not fail";
    } catch (const engine::SceneError& e) {
        // The table's entry is at fault, not a file that is not there.
        EXPECT_EQ(std::string(e.what()), std::string(TL_ENGINE_FIXTURES) + "/scenes.json: /scenes/" +
                                             std::to_string(kMissing) +
                                             ": names missing.json, which is not in the folder");
    }
    EXPECT_EQ(engine_->sceneIndex(), kStage);
    EXPECT_NE(engine_->tryFind("box"), nullptr);
    EXPECT_TRUE(journal().empty());
}

}  // namespace
}  // namespace enginetest

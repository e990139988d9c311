// The autoplay finishes the game from wherever it starts: from the first frame of any scene (as
// `tinkerlane --headless --autoplay --scene N` plays), after a scene has stood waiting with nobody
// at it (a button long on that it never saw turn on), and when a fresh autoplay takes over from
// another in the middle of whatever that one was doing.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/autoplay/autoplay.hpp"
#include "engine/engine.hpp"
#include "flow/scene_table.hpp"
#include "support/headless_game.hpp"

namespace {

using flow::scenes::kDelivery;
constexpr double kLongest = 600;     // game seconds from any point to the end; a whole game takes under 240
constexpr double kNobodyThere = 30;  // long enough for every station to stand waiting for the player

class Playing {
public:
    explicit Playing(int scene, bool ownAutoplay = false) : run_(options(scene, ownAutoplay)) {}

    testsupport::HeadlessGame& game() { return run_; }
    void takeOver() {
        autoplay_ = std::make_unique<app::autoplay::Autoplay>(run_.engine(), 1,
                                                              [this] { return run_.game().closeFullScreenAd(); });
    }
    // Frames, the autoplay playing, until game time reaches `t`.
    void playUntil(double t) {
        while (run_.engine().now() < t) {
            autoplay_->beforeFrame();
            run_.frame();
        }
    }
    // Frames until the delivery scene is left by home or replay, which is the end of a game.
    // `handOverEvery` seconds (if above 0) a fresh autoplay replaces the one playing.
    bool playsToTheEnd(double handOverEvery = 0) {
        engine::Engine& engine = run_.engine();
        const double start = engine.now();
        double handOver = start + handOverEvery;
        bool delivered = engine.sceneIndex() == kDelivery;
        while (engine.now() < start + kLongest) {
            if (handOverEvery > 0 && engine.now() >= handOver) {
                takeOver();
                handOver += handOverEvery;
            }
            if (autoplay_) autoplay_->beforeFrame();
            run_.frame();
            delivered = delivered || engine.sceneIndex() == kDelivery;
            if (delivered && engine.sceneIndex() != kDelivery) return true;
        }
        ADD_FAILURE() << "stuck in scene " << engine.sceneIndex() << " at " << engine.now() << " s";
        return false;
    }

private:
    static app::Options options(int scene, bool ownAutoplay) {
        app::Options o;
        o.scene = scene;
        o.autoplay = ownAutoplay;
        return o;
    }

    testsupport::HeadlessGame run_;
    std::unique_ptr<app::autoplay::Autoplay> autoplay_;
};

class FromEveryScene : public testing::TestWithParam<int> {};

TEST_P(FromEveryScene, AutoplayFromTheScenesFirstFrameFinishes) {
    Playing run(GetParam(), true);
    EXPECT_TRUE(run.playsToTheEnd());
}

TEST_P(FromEveryScene, AutoplayJoiningAWaitingSceneFinishes) {
    Playing run(GetParam());
    run.game().runFor(kNobodyThere);
    run.takeOver();
    EXPECT_TRUE(run.playsToTheEnd());
}

INSTANTIATE_TEST_SUITE_P(Scenes, FromEveryScene, testing::Range(0, flow::scenes::kCount),
                         [](const testing::TestParamInfo<int>& scene) {
                             return "scene" + std::to_string(scene.param);
                         });

// Hand-overs fall mid-tap, mid-drag, mid-spray and mid-tween alike over a whole game.
TEST(AutoplayTakeover, AFreshAutoplayTakingOverMidGestureFinishes) {
    Playing run(0);
    run.takeOver();
    EXPECT_TRUE(run.playsToTheEnd(5.3));
}

// The paint shop's palette comes back with each painting, also while a later spray is still on
// its way: a colour picked then finds the pipe's drag already there, the one the autoplay pressed
// for the spray on its way, and it still wants a press of its own.
TEST(AutoplayTakeover, APickMadeWhileASprayIsOnItsWayIsSprayedBeforeNext) {
    Playing run(6);
    testsupport::HeadlessGame& game = run.game();
    game.runUntil(2.5);
    game.tap("colorRed");
    game.runFor(0.5);
    const double firstPress = game.engine().now();
    game.tap("pipe");
    game.runFor(2);
    const double secondPress = game.engine().now();
    game.tap("pipe");
    game.runUntil(firstPress + 6.6);
    game.tap("colorBlack");
    run.takeOver();  // and presses the pipe for black
    run.playUntil(secondPress + 6.6);
    ASSERT_TRUE(game.engine().find("colorBlue").button->enabled);
    game.tap("colorBlue");
    EXPECT_TRUE(run.playsToTheEnd());
}

}  // namespace

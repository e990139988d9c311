// The monkey repeats exactly from its seed and makes every kind of gesture, off screen too; a
// monkey round ends with the autoplay finishing the game; the soak reports its playthroughs and
// finds every load leaving the scene's own objects.

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "monkey.hpp"
#include "monkey_run.hpp"
#include "soak_run.hpp"
#include "support/headless_game.hpp"

namespace {

struct Played {
    std::vector<nlohmann::json> trace;
    harness::MonkeyCounts counts;
    bool wentOffScreen = false;
};

// The monkey in the body-parts station, which has parts to drag and buttons to tap.
Played monkeyInBodyParts(std::uint64_t seed, std::uint64_t events) {
    testsupport::TempDir dir;
    app::Options options = testsupport::headlessOptions(dir);
    options.scene = 3;
    testsupport::HeadlessGame run(options);
    harness::Monkey monkey(seed);
    Played played;
    while (monkey.counts().events < events) {
        monkey.beforeFrame(run.engine());
        const engine::Vec2 at = run.engine().pointerScreen(), view = run.engine().viewport();
        played.wentOffScreen = played.wentOffScreen || at.x < 0 || at.y < 0 || at.x > view.x || at.y > view.y;
        run.frame();
    }
    played.counts = monkey.counts();
    played.trace = run.finish().events();
    return played;
}

TEST(Monkey, RepeatsFromItsSeedAndMakesEveryKindOfGesture) {
    const Played first = monkeyInBodyParts(5, 1500), again = monkeyInBodyParts(5, 1500),
                 other = monkeyInBodyParts(6, 1500);
    EXPECT_EQ(first.trace, again.trace);
    EXPECT_NE(first.trace, other.trace);
    const harness::MonkeyCounts& c = first.counts;
    EXPECT_GT(c.taps, 0u);
    EXPECT_GT(c.mashes, 0u);
    EXPECT_GT(c.drags, 0u);
    EXPECT_GT(c.holds, 0u);
    EXPECT_GT(c.offScreen, 0u);
    EXPECT_TRUE(first.wentOffScreen);
}

TEST(Monkey, EachRoundEndsWithTheAutoplayFinishingTheGame) {
    harness::MonkeySettings settings;
    settings.seed = 3;
    settings.events = 800;
    settings.eventsPerRound = 400;
    settings.firstScene = 6;  // the paint shop, then the delivery scene
    const harness::MonkeyReport report = harness::runMonkey(settings);
    EXPECT_EQ(report.failure, "");
    EXPECT_EQ(report.rounds, 2);
    EXPECT_GE(report.counts.events, 800u);
}

TEST(Soak, EveryLoadOfEveryPlaythroughLeavesTheScenesOwnObjects) {
    harness::SoakSettings settings;
    settings.playthroughs = 2;
    settings.warmUp = 1;
    const harness::SoakReport report = harness::runSoak(settings);
    EXPECT_EQ(report.failure, "");
    EXPECT_EQ(report.playthroughs, 2);
    EXPECT_EQ(report.homes + report.replays, 2);
    EXPECT_GE(report.loads, 8u);
    EXPECT_GT(report.residentAtEnd, 0u);
}

}  // namespace

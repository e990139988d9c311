// The monkey repeats exactly from its seed and makes every kind of gesture, off screen too; its
// recorded play replays to the same trace; a monkey round ends with the autoplay finishing the game; the soak reports
// its playthroughs and finds every load leaving the scene's own objects.

#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "flow/scene_table.hpp"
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
    options.scene = flow::scenes::kBodyParts;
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

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Its presses far off the view too: the recording of a monkey's play replays byte for byte.
TEST(Monkey, ARecordingOfItsPlayReplaysToTheSameTrace) {
    for (const std::uint64_t seed : {1u, 2u, 3u}) {
        testsupport::TempDir dir;
        app::Options options = testsupport::headlessOptions(dir);
        options.scene = flow::scenes::kBodyParts;
        options.seed = seed;
        options.record = (dir / "run.json").string();
        testsupport::HeadlessGame run(options);
        harness::Monkey monkey(seed);
        while (monkey.counts().events < 1500) {
            monkey.beforeFrame(run.engine());
            run.frame();
        }
        ASSERT_GT(monkey.counts().offScreen, 0u);
        run.game().finishOutputs();
        run.finish();
        app::Options replay = testsupport::headlessOptions(dir);
        replay.input = options.record;
        replay.trace = (dir / "replay.jsonl").string();
        EXPECT_EQ(testsupport::runHeadless(replay).exitCode, 0) << "seed " << seed;
        EXPECT_TRUE(readAll(options.trace) == readAll(replay.trace))
            << "seed " << seed << ": the replay's trace differs";
    }
}

TEST(Monkey, EachRoundEndsWithTheAutoplayFinishingTheGame) {
    harness::MonkeySettings settings;
    settings.seed = 3;
    settings.events = 800;
    settings.eventsPerRound = 400;
    settings.firstScene = flow::scenes::kPaintShop;  // the paint shop, then the delivery scene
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

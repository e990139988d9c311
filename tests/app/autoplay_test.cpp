// The autoplay: on a small stand-in station it answers a choice once, by its seed, never taps
// the store button, taps a hinted part only once the hint shows, and taps like a player (press,
// hold still, release); its drags move in even steps; it closes full-screen ads even while game
// time stands still; and on the real game it plays from the menu into the frame station, and
// opens the store page through its gate only when asked to.

#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/autoplay/autoplay.hpp"
#include "engine/engine.hpp"
#include "flow/scene_table.hpp"
#include "support/headless_game.hpp"

namespace {

constexpr double kFrame = 1.0 / 60;

// Its three choices and the store button come alive together at 1 s; the part's button is alive
// from the start, but the hint over it shows only at 2 s.
class Station : public engine::Script<Station> {
public:
    static constexpr std::string_view kType = "Station";
    static const engine::Methods<Station>& methods() {
        static const engine::Methods<Station> table{
            {"offer", &Station::offer},           {"hint", &Station::hint},
            {"pickA", &Station::nothing},         {"pickB", &Station::nothing},
            {"pickC", &Station::nothing},         {"rateusButton", &Station::nothing},
            {"partAction", &Station::partAction}, {"decoyAction", &Station::nothing},
        };
        return table;
    }
    void start() override {
        for (const char* name : kOffered) find(name).setButtonEnabled(false);
        find("hand1").hide();
        invokeLater("offer", 1);
        invokeLater("hint", 2);
    }
    void offer() {
        for (const char* name : kOffered) find(name).setButtonEnabled(true);
    }
    void hint() { find("hand1").show(); }
    void partAction() {
        find("hand1").hide();
        find("part").setButtonEnabled(false);
    }
    void nothing() {}

private:
    static constexpr const char* kOffered[] = {"choiceA", "choiceB", "choiceC", "rate"};
};

struct Played {
    std::vector<nlohmann::json> events;

    std::vector<nlohmann::json> all(std::string_view ev) const {
        std::vector<nlohmann::json> found;
        for (const auto& e : events)
            if (e["ev"] == ev) found.push_back(e);
        return found;
    }
    std::vector<std::string> tappedMethods() const {
        std::vector<std::string> methods;
        for (const auto& e : all("call"))
            if (e["via"] == "tap") methods.push_back(e["method"]);
        return methods;
    }
};

Played playStation(std::uint64_t seed, double seconds = 5) {
    engine::EngineConfig config;
    config.scenesFolder = TL_APP_FIXTURES;
    config.registry.add<Station>();
    engine::Engine engine(std::move(config));
    std::stringstream trace;
    engine.trace().setOutput(&trace);
    engine.boot();
    app::autoplay::Autoplay autoplay(engine, seed, [] { return false; });
    while (engine.now() + 1e-9 < seconds) {
        autoplay.beforeFrame();
        engine.step(kFrame);
    }
    Played run;
    for (std::string line; std::getline(trace, line);) run.events.push_back(nlohmann::json::parse(line));
    return run;
}

bool isPick(const std::string& method) { return method == "pickA" || method == "pickB" || method == "pickC"; }

TEST(AutoplayTest, AnswersTheChoiceOnceThenTapsTheHintedPartOnly) {
    const Played run = playStation(1);
    const std::vector<std::string> taps = run.tappedMethods();
    ASSERT_EQ(taps.size(), 2u);
    EXPECT_TRUE(isPick(taps[0])) << taps[0];
    EXPECT_EQ(taps[1], "partAction");
    for (const auto& c : run.all("call")) {
        if (c["via"] != "tap") continue;
        EXPECT_GE(c["t"].get<double>(), c["method"] == "partAction" ? 2.5 : 1.5) << c["method"] << ": after a look";
    }
}

TEST(AutoplayTest, ChoicesComeFromTheSeed) {
    std::set<std::string> picks;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) picks.insert(playStation(seed, 2).tappedMethods().at(0));
    EXPECT_GE(picks.size(), 2u);
    EXPECT_EQ(playStation(7, 2).tappedMethods(), playStation(7, 2).tappedMethods());
}

TEST(AutoplayTest, TapsByPressingHoldingStillAndReleasing) {
    const Played run = playStation(1);
    const auto downs = run.all("pointer.down"), ups = run.all("pointer.up");
    ASSERT_EQ(downs.size(), 2u);
    ASSERT_EQ(ups.size(), 2u);
    for (std::size_t i = 0; i < downs.size(); ++i) {
        EXPECT_EQ(downs[i]["object"], ups[i]["object"]);
        EXPECT_EQ(downs[i]["x"], ups[i]["x"]);
        EXPECT_EQ(downs[i]["y"], ups[i]["y"]);
        EXPECT_GE(ups[i]["frame"].get<int>() - downs[i]["frame"].get<int>(), 2);
    }
}

TEST(AutoplayTest, ClosesAFullScreenAdEvenWhileGameTimeStandsStill) {
    engine::EngineConfig config;
    config.scenesFolder = TL_APP_FIXTURES;
    config.registry.add<Station>();
    engine::Engine engine(std::move(config));
    engine.boot();
    int asked = 0;
    app::autoplay::Autoplay autoplay(engine, 1, [&asked] { return ++asked > 0; });
    for (int i = 0; i < 3; ++i) autoplay.beforeFrame();  // no frame runs: an ad covers the game
    EXPECT_EQ(asked, 3);
}

// The gesture a drag actor plays: press at the part, even steps to the target, release there.
TEST(AutoplayTest, DragGestureMovesInEvenStepsAndReleasesAtItsEnd) {
    auto drag = app::autoplay::Gesture::drag({0, 0, 0}, {3, -1.5f, 0}, 3);
    std::vector<app::autoplay::PointerStep> steps;
    while (!drag.done()) steps.push_back(drag.next());
    ASSERT_EQ(steps.size(), 6u);
    const float xs[] = {0, 1, 2, 3, 3, 3};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_FLOAT_EQ(steps[i].world.x, xs[i]) << i;
        EXPECT_FLOAT_EQ(steps[i].world.y, -xs[i] / 2) << i;
        EXPECT_EQ(steps[i].down, i + 1 < steps.size()) << i;
    }
}

// As `tinkerlane --headless --autoplay --exit-on-scene 2 --trace t.jsonl`, with ads that stay up
// until someone closes them.
TEST(AutoplayTest, PlaysFromTheMenuIntoTheFrameStation) {
    testsupport::TempDir dir;
    app::Options options = testsupport::headlessOptions(dir);
    options.autoplay = true;
    options.exitOnScene = flow::scenes::kFrameStation;
    options.seconds = 30;
    options.adClose = 1e6;
    const testsupport::HeadlessRun run = testsupport::runHeadless(options);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.trace.first("call", {{"object", "mainMenu"}, {"method", "next"}, {"via", "tap"}}));
    EXPECT_TRUE(run.trace.first("ad", {{"kind", "interstitial"}, {"what", "close"}}));
    EXPECT_TRUE(run.trace.all("url").empty()) << "the store button leaves the game: never tapped";
    EXPECT_TRUE(run.trace.first("scene.load", {{"index", flow::scenes::kFrameStation}}));
}

}  // namespace

// store=open walks the rate star's gate as a parent would after a child: the quick tap opens
// nothing, the press held until the ring is full opens the store page, and play goes on.
TEST(AutoplayTest, OpensTheStorePageOnlyThroughItsGate) {
    testsupport::TempDir dir;
    app::Options options = testsupport::headlessOptions(dir);
    options.autoplay = true;
    options.autoplayChoice = "store=open";
    options.exitOnScene = flow::scenes::kFrameStation;
    options.seconds = 30;
    const testsupport::HeadlessRun run = testsupport::runHeadless(options);
    EXPECT_EQ(run.exitCode, 0);
    const std::vector<nlohmann::json> presses = run.trace.all("pointer.down", {{"object", "rateusButton"}});
    const std::vector<nlohmann::json> urls = run.trace.all("url");
    ASSERT_EQ(presses.size(), 2u);
    ASSERT_EQ(urls.size(), 1u);
    const std::vector<nlohmann::json> lets = run.trace.all("pointer.up", {{"object", "rateusButton"}});
    ASSERT_EQ(lets.size(), 2u);
    EXPECT_LT(lets[0]["frame"], presses[1]["frame"]) << "the child's tap ended before the hold";
    EXPECT_NEAR(urls[0]["t"].get<double>() - presses[1]["t"].get<double>(), 2.0, 0.05);
    EXPECT_TRUE(run.trace.first("scene.load", {{"index", flow::scenes::kFrameStation}}));
}

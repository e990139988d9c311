// The delivery scene (scene 7) on the real content, run headless: the car's colour from the
// paint shop's flags, the timeline of the driver, the ads and the buttons, the way home to the
// menu's show and the way straight back to the frame station, and the autoplay's choice.

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "flow/game_manager.hpp"
#include "flow/scene_table.hpp"
#include "support/headless_game.hpp"

namespace {

using flow::GameManager;
using testsupport::HeadlessGame;
using testsupport::Trace;

// The tests write an expected time as a tween's end plus whole frames, because each completion
// runs one frame after its tween ends. The buttons' chain has three completions, so they come
// alive at 6.25 + 3/60 = 6.30 s.
constexpr double kFrame = 1.0 / 60;
// The driver's arrival, his leaving and the buttons' slide are a chain of completions, each a
// frame after its tween's end: the buttons come alive at 6.25 s and three frames.
constexpr double kButtonsEnabled = 6.25 + 3 * kFrame;

// Resets only the six paint flags; the rest of the shared state, such as the tyre choice, stays as
// it is. A new colour flag has to join this chain, or its value would carry over from one test to
// the next.
void clearColours() {
    GameManager& colours = GameManager::Instance();
    colours.red = colours.yellow = colours.purple = colours.black = colours.blue = colours.pink = false;
}

// The shared colour state outlives every test: each starts and ends with no colour picked.
class DeliveryTest : public ::testing::Test {
protected:
    void SetUp() override { clearColours(); }
    // Runs even when a fatal assertion has left the test body early, so a failed colour case
    // cannot repaint the car of the next test.
    void TearDown() override { clearColours(); }

    // Started this way the scene begins at game time zero, so a test can compare trace times with
    // kButtonsEnabled directly. After enterFromTheMenu the returned time has to be added first.
    app::Options fromItsOwnStart() const {
        app::Options o = testsupport::headlessOptions(dir_);
        o.scene = flow::scenes::kDelivery;
        return o;
    }
    // The menu, then the delivery scene as the paint shop's next button would load it.
    static double enterFromTheMenu(HeadlessGame& game) {
        game.runUntil(1);  // the Pellora ad has loaded by now
        game.engine().loadScene(flow::scenes::kDelivery);
        // The time is read after this frame, and the tests take it as the scene's zero: the ad's
        // show is expected at that very time.
        game.frame();
        return game.engine().now();
    }
    // Counts behaviours by type name over the live objects. Objects marked as dying are left out,
    // so one that is on its way out after a scene change does not count as a second copy.
    static int count(engine::Engine& engine, std::string_view behaviour) {
        int found = 0;
        for (const auto& object : engine.objects())
            for (const auto& b : object->behaviours())
                if (b->typeName() == behaviour && !object->dying()) ++found;
        return found;
    }

    testsupport::TempDir dir_;
};

// One row of the colour table: the flags to raise before the scene starts and the sprite the car
// must end with. The order within flags has no effect, since they are plain bools all set before
// the game exists.
struct ColourCase {
    const char* name;
    std::vector<bool GameManager::*> flags;
    const char* sprite;
};
// Named in test listings by what it is, not by its bytes.
void PrintTo(const ColourCase& c, std::ostream* out) { *out << c.name; }

// Takes the colour reset and the options from the fixture and adds only the parameter, so the
// plain tests can go on using DeliveryTest without one.
class CarColourTest : public DeliveryTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(CarColourTest, TheLastTrueFlagInOrderPaintsTheCar) {
    // The flags must be up before the game is constructed: the sprite is checked below without a
    // single frame having run.
    for (bool GameManager::*flag : GetParam().flags) GameManager::Instance().*flag = true;
    HeadlessGame game(fromItsOwnStart());
    EXPECT_EQ(game.engine().find("car").sprite->name, GetParam().sprite);
    const Trace trace = game.finish();
    // The flags are tested one after another, not as alternatives. Red and black together leave
    // two sprite records, "red 1" and then "black", and the last one stays; with no flag there is
    // no record and the car keeps "primer".
    EXPECT_EQ(trace.all("sprite", {{"object", "car"}}).size(), GetParam().flags.size()) << "each true flag sets it";
}

// The pairs pin down parts of the scene's own order: black wins over red, yellow over purple and
// pink over blue. Two of them list the winner first, which shows that the order of setting does
// not decide. The names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Delivery, CarColourTest,
    ::testing::Values(ColourCase{"None", {}, "primer"}, ColourCase{"Red", {&GameManager::red}, "red 1"},
                      ColourCase{"Purple", {&GameManager::purple}, "purple 1"},
                      ColourCase{"Yellow", {&GameManager::yellow}, "green 1"},
                      ColourCase{"Blue", {&GameManager::blue}, "blue"},
                      ColourCase{"Pink", {&GameManager::pink}, "pink"},
                      ColourCase{"Black", {&GameManager::black}, "black"},
                      ColourCase{"RedAndBlack", {&GameManager::red, &GameManager::black}, "black"},
                      ColourCase{"YellowAfterPurple", {&GameManager::yellow, &GameManager::purple}, "green 1"},
                      ColourCase{"PinkAfterBlue", {&GameManager::pink, &GameManager::blue}, "pink"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(DeliveryTest, ThePelloraAdShowsAtTheStartAndTheBannerComesAtOneAndAQuarterSeconds) {
    HeadlessGame game(testsupport::headlessOptions(dir_));
    const double entered = enterFromTheMenu(game);
    game.runFor(3);
    const Trace trace = game.finish();

    const auto pellora = trace.first("ad", {{"scene", flow::scenes::kDelivery}, {"network", "pellora"}});
    ASSERT_TRUE(pellora);
    EXPECT_EQ((*pellora)["what"], "show");
    EXPECT_NEAR((*pellora)["t"].get<double>(), entered, 1e-6) << "as the scene starts";

    const auto banners =
        trace.times("ad", {{"scene", flow::scenes::kDelivery}, {"kind", "banner"}, {"what", "request"}});
    // Stops here unless there is exactly one request, as banners[0] is read next.
    ASSERT_EQ(banners.size(), 1u);
    // The driver's arrival (0.25 s delay, 1 s) ends at 1.25; its completion asks a frame later.
    EXPECT_NEAR(banners[0] - entered, 1.25 + kFrame, 1e-6);
    // The voice is held to the banner's time, not to a figure of its own: both belong to the
    // driver's arrival, at about 1.267 s.
    EXPECT_NEAR(trace.times("sound.play", {{"object", "safeJourney"}}).at(0), banners[0], 1e-6);
}

TEST_F(DeliveryTest, TheButtonsTakeNoTapBeforeSixAndAQuarterSeconds) {
    HeadlessGame game(fromItsOwnStart());
    for (double t : {2.0, 5.5, 6.05}) {  // the last pair of taps ends at 6.25 s
        game.runUntil(t);
        game.tap("homeButton");
        game.tap("reloadButton");
    }
    EXPECT_EQ(game.engine().sceneIndex(), flow::scenes::kDelivery);
    // The margin of 0.05 s carries the run past the frame that enables the buttons, so that the
    // trace holds it.
    game.runUntil(kButtonsEnabled + 0.05);
    EXPECT_FLOAT_EQ(game.engine().find("homeButton").position().x, -3.68f);
    EXPECT_FLOAT_EQ(game.engine().find("reloadButton").position().x, -3.68f);
    const Trace trace = game.finish();

    // Shows that all three taps did land on the button, so the absence of calls below comes from
    // the button being disabled and not from a missed tap.
    EXPECT_EQ(trace.all("pointer.down", {{"object", "homeButton"}}).size(), 3u);
    EXPECT_TRUE(trace.all("call", {{"via", "tap"}}).empty());
    const auto enabled = trace.all("button", {{"enabled", true}});
    ASSERT_EQ(enabled.size(), 2u);
    for (const auto& e : enabled) EXPECT_NEAR(e["t"].get<double>(), kButtonsEnabled, 1e-6) << e["object"];
}

TEST_F(DeliveryTest, HomeRunsTheMenusShowAgainWithOneAdControllerAndOneMusicKeeper) {
    HeadlessGame game(testsupport::headlessOptions(dir_));
    const double entered = enterFromTheMenu(game);
    // Half a second beyond the enabling, so the tap does not depend on the exact frame.
    game.runUntil(entered + kButtonsEnabled + 0.5);
    game.tap("homeButton");
    ASSERT_EQ(game.engine().sceneIndex(), flow::scenes::kMainMenu);
    // The menu has now been loaded twice in this run, yet one live copy of each of the two keepers
    // may remain.
    EXPECT_EQ(count(game.engine(), "GoogleAdMobController"), 1);
    EXPECT_EQ(count(game.engine(), "BgSoundController"), 1);
    game.runFor(1.5);
    const Trace trace = game.finish();

    const auto home = trace.all("scene.load", {{"index", flow::scenes::kMainMenu}});
    ASSERT_EQ(home.size(), 2u);
    // The first load is the start of the run, the second the return; the title's second drop is
    // timed from the latter.
    const double back = home[1]["t"];
    const auto title = trace.all("tween.start", {{"object", "title"}, {"kind", "move"}});
    ASSERT_EQ(title.size(), 2u);
    EXPECT_NEAR(title[1]["t"].get<double>() - back, kFrame, 1e-6) << "the title drops in again from the top";
    EXPECT_EQ(trace.all("sound.play", {{"object", "titleSound"}}).size(), 2u);
    EXPECT_EQ(trace.all("sound.play", {{"object", "music"}}).size(), 1u) << "the music plays on, not restarted";
}

TEST_F(DeliveryTest, ReplayGoesStraightToTheFrameStation) {
    HeadlessGame game(testsupport::headlessOptions(dir_));
    const double entered = enterFromTheMenu(game);
    game.runUntil(entered + kButtonsEnabled + 0.5);
    game.tap("reloadButton");
    ASSERT_EQ(game.engine().sceneIndex(), flow::scenes::kFrameStation);
    // Long enough for the frame station's show to begin, and for a detour or an interstitial to
    // turn up in the trace if there were one.
    game.runFor(8);
    const Trace trace = game.finish();

    std::vector<int> loads;
    for (const auto& load : trace.all("scene.load")) loads.push_back(load["index"]);
    // Compares the whole list, so a pass through the loading scene would fail here.
    EXPECT_EQ(loads, (std::vector<int>{flow::scenes::kMainMenu, flow::scenes::kDelivery, flow::scenes::kFrameStation}));
    EXPECT_TRUE(trace.first("tween.start", {{"object", "lifter"}, {"scene", flow::scenes::kFrameStation}}))
        << "the frame station's show runs";
    const auto interstitials = trace.all("ad", {{"kind", "interstitial"}, {"what", "show"}});
    EXPECT_TRUE(interstitials.empty()) << "no loading pause and no interstitial on the way";
}

TEST_F(DeliveryTest, TheTyresTurnWholeTurnsEachPassAndTheRoadRunsByOnALoop) {
    HeadlessGame game(fromItsOwnStart());
    engine::Engine& e = game.engine();
    game.runUntil(4.5);
    const float tyre = e.find("tyre1").rotation().z, road = e.find("bg").position().x;
    EXPECT_LT(road, 8.0f) << "the road has begun to scroll";
    // Six seconds is the length of one tyre pass, so the wheel is at the same point of its next
    // pass. The remainder is taken to the nearest multiple of 360, so a small error on either side
    // stays close to 0 instead of showing up as nearly 360.
    game.runFor(6);
    // A pass of the tyres ends a whole number of turns from where it began, so its restart is unseen.
    EXPECT_NEAR(std::remainder(e.find("tyre1").rotation().z - tyre, 360.0f), 0, 1e-2f);
    // Together with the six seconds above this makes eight, one full pass of the road.
    game.runFor(2);
    EXPECT_NEAR(e.find("bg").position().x, road, 1e-3f) << "one pass of the road is 8 s";
    const Trace trace = game.finish();

    for (const char* name : {"tyre1", "tyre2"}) {
        const auto turn = trace.first("tween.start", {{"object", name}, {"kind", "rotate"}});
        ASSERT_TRUE(turn) << name;
        // From -60 to -1140 is -1080 degrees, exactly three turns, which is what hides the
        // restart.
        EXPECT_NEAR((*turn)["to"][2].get<double>(), -1140, 1e-3)
            << name << ": from -60 (300) the target moves 360 towards it";
        EXPECT_NEAR((*turn)["length"].get<double>(), 6, 1e-9) << name;
    }
}

TEST(DeliveryAutoplayTest, TakesHomeOrReplayFromTheSeedAndBothWaysAcrossSeeds) {
    std::set<int> ways;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        testsupport::TempDir dir;
        app::Options options = testsupport::headlessOptions(dir);
        options.autoplay = true;
        options.seed = seed;
        options.scene = flow::scenes::kDelivery;
        // The buttons come alive at 6.30 s, which leaves the autoplay 2.7 s to choose and tap.
        options.seconds = 9;
        const testsupport::HeadlessRun run = testsupport::runHeadless(options);
        EXPECT_EQ(run.exitCode, 0);
        const auto loads = run.trace.all("scene.load");
        ASSERT_GE(loads.size(), 2u) << "seed " << seed;
        // The first load is the delivery scene itself, so the second is where the tap led.
        const int way = loads[1]["index"];
        EXPECT_TRUE(way == flow::scenes::kMainMenu || way == flow::scenes::kFrameStation) << "seed " << seed;
        ways.insert(way);
        const auto tap = run.trace.first("call", {{"object", "LastScene"}, {"via", "tap"}});
        ASSERT_TRUE(tap) << "seed " << seed;
        EXPECT_GE((*tap)["t"].get<double>(), kButtonsEnabled);
    }
    // One seed can show only one way; the set proves that the choice varies with the seed.
    EXPECT_EQ(ways, (std::set<int>{flow::scenes::kMainMenu, flow::scenes::kFrameStation}));
}

TEST(DeliveryAutoplayTest, PlaysFromTheWeldingStationThroughThePaintShopAndRoundToTheFrameStation) {
    // The way home reaches the frame station through the menu and the loading scene, while replay
    // skips both.
    const std::vector<int> home{flow::scenes::kWelding,  flow::scenes::kPaintShop, flow::scenes::kDelivery,
                                flow::scenes::kMainMenu, flow::scenes::kLoading,   flow::scenes::kFrameStation},
        replay{flow::scenes::kWelding, flow::scenes::kPaintShop, flow::scenes::kDelivery, flow::scenes::kFrameStation};
    std::set<std::vector<int>> rounds;
    // Ends as soon as two different rounds have been seen; twelve seeds is the upper limit.
    for (std::uint64_t seed = 1; seed <= 12 && rounds.size() < 2; ++seed) {
        testsupport::TempDir dir;
        app::Options options = testsupport::headlessOptions(dir);
        options.autoplay = true;
        options.seed = seed;
        options.scene = flow::scenes::kWelding;
        // The run ends on reaching the frame station, so that load closes both lists; the 90 s are
        // a cap for a run that never gets there.
        options.exitOnScene = flow::scenes::kFrameStation;
        options.seconds = 90;
        const testsupport::HeadlessRun run = testsupport::runHeadless(options);
        EXPECT_EQ(run.exitCode, 0) << "seed " << seed;
        std::vector<int> loads;
        for (const auto& load : run.trace.all("scene.load")) loads.push_back(load["index"]);
        EXPECT_TRUE(loads == home || loads == replay) << "seed " << seed;
        // An unexpected round is stored as well, so it also makes the final comparison fail.
        rounds.insert(loads);
    }
    EXPECT_EQ(rounds, (std::set<std::vector<int>>{home, replay}));
}

}  // namespace

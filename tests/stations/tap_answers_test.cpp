// Every press is answered on its own frame. A button before it lights, a part before its turn, and
// the car, the driver and the machines during the shows wiggle, hop or sway with a soft sound of
// their own; each case plays its station with and without the stray press, and every event but
// the press and its answer must be the same, to the frame. A press that does something (a lit
// button, a part ready to be dragged) gets no answer.

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "flow/scene_table.hpp"
#include "support/headless_game.hpp"

namespace {

using flow::scenes::kMainMenu, flow::scenes::kLoading, flow::scenes::kFrameStation, flow::scenes::kBodyParts,
    flow::scenes::kFrontParts, flow::scenes::kWelding, flow::scenes::kPaintShop, flow::scenes::kDelivery;
using testsupport::HeadlessGame;
using testsupport::Trace;

struct Tap {
    const char* object;
    double at;  // game seconds from the scene's start
};

struct AnswerCase {
    const char* name;
    int scene;
    std::vector<Tap> before;  // what brings the station to where the case is, in both runs
    Tap stray;
    const char* look;  // the answer expected, or nullptr: the press does something and gets none
    double until;
};

const AnswerCase kCases[] = {
    {"PlayBeforeItLights", kMainMenu, {}, {"playButton", 3.7}, "wiggle", 6},
    {"RateStarBeforeItLights", kMainMenu, {}, {"rateusButton", 3.6}, "wiggle", 6},
    {"MenuCar", kMainMenu, {}, {"car", 2.5}, "bounce", 6},
    {"MenuDriver", kMainMenu, {}, {"man", 3.5}, "wave", 6},
    {"LoadingWheel", kLoading, {}, {"wheel", 2}, "bounce", 4},
    {"FrameButtonSevenSecondsEarly", kFrameStation, {}, {"button", 0.1}, "wiggle", 9},
    {"FrameButtonDuringTheMachineRun", kFrameStation, {{"button", 7.5}}, {"button", 9}, "wiggle", 12},
    {"MachineDuringItsRun", kFrameStation, {{"button", 7.5}}, {"bodyMaker", 10}, "glow", 12},
    {"MeterDuringTheRun", kFrameStation, {{"button", 7.5}}, {"meter", 11}, "bounce", 12},
    {"LifterCarryingTheFrameOff", kFrameStation, {{"button", 7.5}}, {"lifter", 17}, "bounce", 19},
    {"DoorRidingIn", kBodyParts, {}, {"door", 8.5}, "wiggle", 12},
    {"CarBodyComingDown", kBodyParts, {}, {"carBody", 2}, "glow", 5},
    {"FrontScreenRidingIn", kFrontParts, {}, {"frontScreen", 2.2}, "wiggle", 5},
    {"FrontPartsCar", kFrontParts, {}, {"car", 2}, "glow", 5},
    {"WeldingCarDuringTheWeld", kWelding, {}, {"car", 5}, "bounce", 8},
    {"WeldingMachine", kWelding, {}, {"welding1", 4}, "bounce", 8},
    {"ColourPotBeforeItLights", kPaintShop, {}, {"colorRed", 0.5}, "wiggle", 3},
    {"DeliveryDriver", kDelivery, {}, {"man", 2}, "wave", 5},
    {"DeliveryCar", kDelivery, {}, {"car", 5}, "bounce", 8},
    {"HomeBeforeItLights", kDelivery, {}, {"homeButton", 5.8}, "wiggle", 8},
    {"PlayOnceLit", kMainMenu, {}, {"playButton", 4.5}, nullptr, 5},
    {"DoorOnItsTurn", kBodyParts, {}, {"door", 10.5}, nullptr, 12},
};

void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }

Trace play(const AnswerCase& c, bool stray) {
    testsupport::TempDir dir;
    app::Options options = testsupport::headlessOptions(dir);
    options.scene = c.scene;
    HeadlessGame game(options);
    std::vector<Tap> taps = c.before;
    if (stray) taps.push_back(c.stray);
    std::ranges::sort(taps, {}, &Tap::at);
    for (const Tap& tap : taps) {
        game.runUntil(tap.at);
        game.tap(tap.object);
    }
    game.runUntil(c.until);
    return game.finish();
}

std::vector<nlohmann::json> specified(const Trace& trace) {
    std::vector<nlohmann::json> kept;
    for (const auto& e : trace.events())
        if (e["ev"] != "answer" && e["ev"] != "pointer.down" && e["ev"] != "pointer.up") kept.push_back(e);
    return kept;
}

class TapAnswersTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(TapAnswersTest, ThePressIsAnsweredAndNothingElseChanges) {
    const AnswerCase& c = GetParam();
    const Trace answered = play(c, true);
    const auto press = answered.all("pointer.down", {{"object", c.stray.object}});
    ASSERT_FALSE(press.empty()) << "the press missed " << c.stray.object;
    const auto answers = answered.all("answer", {{"object", c.stray.object}});
    const auto quiet = specified(play(c, false)), withStray = specified(answered);
    if (!c.look) {
        EXPECT_TRUE(answers.empty()) << "a press that does something was answered too";
        EXPECT_NE(withStray, quiet) << "the press did nothing";
        return;
    }
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0]["frame"], press.back()["frame"]) << "the answer comes on the press's own frame";
    EXPECT_EQ(answers[0]["look"], c.look);
    const auto clip = testsupport::contentScene("scenes.json").parent_path().parent_path() / "sounds" /
                      (answers[0]["clip"].get<std::string>() + ".wav");
    EXPECT_TRUE(std::filesystem::exists(clip)) << clip;

    ASSERT_EQ(withStray.size(), quiet.size()) << "the stray press added or took away a step";
    for (std::size_t i = 0; i < quiet.size(); ++i) ASSERT_EQ(withStray[i], quiet[i]) << "event " << i;
}

INSTANTIATE_TEST_SUITE_P(Presses, TapAnswersTest, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace

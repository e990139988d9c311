// The loading pause on the real scenes 0 and 1 (scene 2 stands in): it asks for the interstitial
// first and moves on 7 s after it started, whether an ad was ready or not, while its placed
// effects run by themselves.

#include <gtest/gtest.h>

#include "support/headless_game.hpp"

namespace {

using testsupport::HeadlessGame;
using testsupport::Trace;

constexpr double kFrame = 1.0 / 60;

struct PauseCase {
    const char* name;
    double adFill;
    const char* interstitial;  // what the first ad step of the pause does
};
// Named in test listings by what it is, not by its bytes.
void PrintTo(const PauseCase& c, std::ostream* out) { *out << c.name; }

class LoadingPauseTest : public ::testing::TestWithParam<PauseCase> {};

TEST_P(LoadingPauseTest, AsksForTheInterstitialThenLoadsSceneTwoSevenSecondsLater) {
    testsupport::TempDir dir;
    app::Options options = testsupport::headlessOptions(dir);
    options.adFill = GetParam().adFill;
    options.scenes =
        testsupport::stageScenes(dir, {testsupport::contentScene("main_menu.json"),
                                       testsupport::contentScene("loading.json"), testsupport::standInScene()})
            .string();
    HeadlessGame game(options);
    game.runUntil(4.2);
    game.tap("playButton");
    ASSERT_EQ(game.engine().sceneIndex(), 1);
    game.runFor(8);
    EXPECT_EQ(game.engine().sceneIndex(), 2);
    const Trace trace = game.finish();

    const double paused = (*trace.first("scene.load", {{"index", 1}}))["t"];
    const double moved = (*trace.first("scene.load", {{"index", 2}}))["t"];
    EXPECT_NEAR(moved - paused, 7, kFrame + 1e-6);
    const auto firstAd = trace.first("ad", {{"scene", 1}});
    ASSERT_TRUE(firstAd);
    EXPECT_EQ((*firstAd)["kind"], "interstitial");
    EXPECT_EQ((*firstAd)["what"], GetParam().interstitial);
    EXPECT_NEAR((*firstAd)["t"].get<double>(), paused, 1e-9) << "asked for as the pause starts";

    EXPECT_TRUE(trace.first("tween.start", {{"object", "wheel"}, {"kind", "rotate"}, {"scene", 1}}));
    EXPECT_TRUE(trace.first("tween.start", {{"object", "arrow"}, {"kind", "move"}, {"scene", 1}}));
    for (const char* lamp : {"lampLeft", "lampRight"})
        EXPECT_GE(trace.all("colour", {{"object", lamp}, {"scene", 1}}).size(), 7u) << lamp << " blinks";
}

INSTANTIATE_TEST_SUITE_P(LoadingPause, LoadingPauseTest,
                         ::testing::Values(PauseCase{"AdReady", 1, "show"}, PauseCase{"NoAd", 0, "request"}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace

// The loading pause: it asks for the interstitial as it starts and loads the frame station seven
// seconds of game time later, whatever the ads did; its delayed call goes with its scene.

#include <ostream>
#include <string>
#include <vector>

#include "flow_fixture.hpp"

namespace flowtest {
namespace {

struct AdState {
    const char* name;
    ads::sdk::SimSettings ads;
    const char* interstitial;  // what asking for it does: "show" or a new "request"
    friend void PrintTo(const AdState& c, std::ostream* out) { *out << c.name; }
};

class LoadingPause : public FlowTest, public ::testing::WithParamInterface<AdState> {};

TEST_P(LoadingPause, AsksForTheInterstitialThenLoadsTheFrameStationSevenSecondsAfterItStarts) {
    boot(GetParam().ads);
    run(4);  // the menu's loads have ended, one way or the other
    forgetTrace();
    engine_->loadScene(kLoading);
    frame();
    ASSERT_EQ(engine_->sceneIndex(), kLoading);
    const double started = engine_->now();

    // 7 s of game time, and the platform frames a full-screen ad stops it for.
    for (int i = 0; i < 100 && engine_->sceneIndex() == kLoading; ++i) frame();

    ASSERT_EQ(engine_->sceneIndex(), kStation);
    EXPECT_EQ(engine_->now(), started + 7);
    const auto loads = traced("scene.load");
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[1]["index"], kStation);
    EXPECT_EQ(loads[1]["t"], started + 7);
    const auto adEvents = traced("ad");
    ASSERT_FALSE(adEvents.empty());
    EXPECT_EQ(adEvents[0]["t"], started);
    EXPECT_EQ(adEvents[0]["kind"], "interstitial");
    EXPECT_EQ(adEvents[0]["what"], GetParam().interstitial);
}

INSTANTIATE_TEST_SUITE_P(Ads, LoadingPause,
                         ::testing::Values(AdState{"InterstitialLoaded", {.loadLatencySeconds = 0.5}, "show"},
                                           AdState{"InterstitialStillLoading", {.loadLatencySeconds = 60}, "request"},
                                           AdState{"NoFill", {.fillRate = 0, .loadLatencySeconds = 0.5}, "request"},
                                           AdState{"AdsOff", {.loadLatencySeconds = 0.5, .off = true}, "request"}),
                         byName);

struct Replacement {
    const char* name;
    int scene;                 // loaded 3 s into the pause
    std::vector<double> next;  // game times, from the first start, at which the pause's next runs
    friend void PrintTo(const Replacement& c, std::ostream* out) { *out << c.name; }
};

class ReplacedPause : public FlowTest, public ::testing::WithParamInterface<Replacement> {};

TEST_P(ReplacedPause, ItsDelayedCallNeverRunsInTheSceneAfterIt) {
    boot({.fillRate = 0});
    engine_->loadScene(kLoading);
    frame();
    const double started = engine_->now();
    run(12);
    engine_->loadScene(GetParam().scene);
    frame();
    run(40);

    std::vector<double> next;
    for (const auto& call : traced("call"))
        if (call["method"] == "next") next.push_back(call["t"].get<double>() - started);
    EXPECT_EQ(next, GetParam().next);
}

INSTANTIATE_TEST_SUITE_P(Scenes, ReplacedPause,
                         ::testing::Values(Replacement{"ByAnotherScene", kRadio, {}},
                                           // A new pause schedules its own call, 7 s after it starts at 3.25 s.
                                           Replacement{"ByANewPause", kLoading, {10.25}}),
                         byName);

}  // namespace
}  // namespace flowtest

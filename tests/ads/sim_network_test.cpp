// The controller over the simulated network: every load failing (ads off), and a run of loads and
// shows with the events delivered on the caller's thread or on the sim's worker thread, which must
// reach the handlers on the main loop only (ThreadSanitizer checks what the handlers touch).

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "ads_fixture.hpp"

namespace adstest {
namespace {

using ads::GoogleAdMobController;

// What a failed banner or interstitial load writes with ads off.
const engine::LogLine kAdsOff = infoLine("HandleFailedToReceiveAd event received with message: ads are off");

TEST_F(ControllerTest, WithAdsOffEveryLoadAndShowReportsItsFailure) {
    bootWithSim({.loadLatencySeconds = 0.5, .autoCloseSeconds = 0, .off = true});
    run(2);
    // The controller's banner was replaced by the menu's before it could report.
    EXPECT_EQ(newLines(), (std::vector<engine::LogLine>{
                              kAdsOff,  // interstitial
                              infoLine("HandleRewardedAdFailedToLoad event received with message: ads are off"),
                              kAdsOff,  // banner
                          }));

    const struct {
        const char* name;
        std::function<void(GoogleAdMobController&)> show;
        std::vector<engine::LogLine> lines;  // over the load latency that follows
        std::string pendingAfter;
    } steps[] = {
        {"interstitial", [](auto& c) { c.ShowInterstitialAd(); }, {kAdsOff}, ""},
        {"AdMob or Pellora",
         [](auto& c) { c.ShowAdmobORPelloraInterstitial(); },
         {infoLine("interstitial not loaded"), kAdsOff},
         ""},
        {"Pellora or AdMob", [](auto& c) { c.ShowPelloraORAdmobInterstitial(); }, {kAdsOff}, ""},
        {"Pellora",
         [](auto& c) { c.ShowPelloraInterstitial(); },
         {warningLine("The ad did not finish due to an error.")},
         ""},
        // The held rewarded ad is shown untested; its show fails and the reward stays pending.
        {"rewarded",
         [](auto& c) { c.ShowRewardedAd("100 coins"); },
         {infoLine("HandleRewardedAdFailedToShow event received with message: The ad is not ready to be shown.")},
         "100 coins"},
        {"rewarded interstitial", [](auto& c) { c.ShowRewardedInterstitialAd("50 gems"); }, {}, "100 coins"},
        {"Pellora rewarded",
         [](auto& c) { c.ShowPelloraRewarded("50 gems"); },
         {infoLine("Pellora Rerwarded Ad is not Ready")},
         "100 coins"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.show(controller());
        run(2);
        EXPECT_FALSE(sim_->isCovering());
        EXPECT_EQ(newLines(), step.lines);
        EXPECT_EQ(controller().reward, step.pendingAfter);
    }
}

// The show starts the next load, which ends while the ad is still up; the shown ad still reports.
TEST_F(ControllerTest, ARewardedInterstitialOnScreenWhileTheNextOneLoadsStillGrantsItsReward) {
    bootWithSim({.loadLatencySeconds = 0.5, .autoCloseSeconds = 1.5});
    run(2);
    newLines();
    const auto shown = controller().rewardedInterstitialAd();
    ASSERT_NE(shown, nullptr);

    controller().ShowRewardedInterstitialAd("100 coins");
    run(6);

    ASSERT_FALSE(sim_->isCovering());
    EXPECT_EQ(newLines(), (std::vector<engine::LogLine>{
                              infoLine("Rewarded interstitial ad has presented."),
                              infoLine(" give 100 coins to player"),
                              infoLine("Rewarded interstitial ad has received a paid event."),
                              infoLine("Rewarded interstitial ad has dismissed presentation."),
                          }));
    EXPECT_EQ(controller().reward, "");
    EXPECT_NE(controller().rewardedInterstitialAd(), shown);
}

class Delivery : public ControllerTest, public ::testing::WithParamInterface<bool> {
protected:
    // A frame in which the main loop also reads what the handlers write, while the worker may be
    // delivering: a handler running on the worker would race with these reads.
    void frameReadingHandlerState() {
        frame();
        observed_ += engine_->log().lines().size() + controller().reward.size();
    }
    void runReading(int frames) {
        for (int i = 0; i < frames; ++i) frameReadingHandlerState();
    }

    std::size_t observed_ = 0;
};

TEST_P(Delivery, EventsReachTheHandlersOnTheMainLoopInTheOrderTheyHappened) {
    bootWithSim({.loadLatencySeconds = 0.5, .deliverOnWorkerThread = GetParam(), .autoCloseSeconds = 0});
    std::vector<std::thread::id> writers;
    engine_->log().setObserver([&](const engine::LogLine&) { writers.push_back(std::this_thread::get_id()); });

    runReading(2);  // everything loads
    controller().ShowRewardedAd("100 coins");
    runReading(2);
    sim_->closeFullScreen();
    runReading(2);
    controller().ShowInterstitialAd();
    runReading(2);
    sim_->closeFullScreen();
    runReading(2);
    controller().ShowPelloraInterstitial();
    controller().ShowPelloraInterstitial();  // refused: the first one covers the game
    runReading(static_cast<int>(ads::sdk::SimCore::kCountdownSeconds / kFrame));
    sim_->closeFullScreen();  // finished, with no reward pending
    sim_->finishDelivery();
    engine_->step(kFrame);

    EXPECT_EQ(newLines(), (std::vector<engine::LogLine>{
                              infoLine("HandleAdLoaded event received"),  // interstitial
                              infoLine("HandleRewardedAdLoaded event received"),
                              infoLine("HandleAdLoaded event received"),  // banner
                              infoLine("HandleRewardedAdOpening event received"),
                              infoLine(" give 100 coins to player"),
                              infoLine("HandleRewardedAdRewarded event received for 10 coins"),
                              infoLine("HandleRewardedAdClosed event received"),
                              infoLine("HandleAdOpened event received"),
                              infoLine("HandleAdClosed event received"),
                              warningLine("The ad did not finish due to an error."),
                          }));
    EXPECT_EQ(controller().reward, "");
    EXPECT_EQ(writers, std::vector<std::thread::id>(writers.size(), std::this_thread::get_id()));
    EXPECT_GT(observed_, 0u);
    engine_->log().setObserver({});
}

INSTANTIATE_TEST_SUITE_P(Threads, Delivery, ::testing::Bool(),
                         [](const auto& test) { return test.param ? "WorkerThread" : "CallersThread"; });

}  // namespace
}  // namespace adstest

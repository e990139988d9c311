// Each AdMob ad event the controller listens to writes its one line, on the next frame.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "ads_fixture.hpp"

namespace adstest {
namespace {

// One row of the table: the event to fire and the exact log text expected from it.
struct EventCase {
    const char* name;
    std::function<void(FakeAdMob&)> fire;
    const char* line;
    // Makes GoogleTest show the case's name as the parameter in its reports.
    friend void PrintTo(const EventCase& c, std::ostream* out) { *out << c.name; }
};

// GoogleTest builds a new fixture for each case, so every event meets a freshly booted engine and
// its own fakes.
class EventLine : public ControllerTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(EventLine, IsWrittenOnTheFrameAfterTheEvent) {
    bootWithFakes();
    // The fake creates this ad only when its load completes; without this step
    // rewardedInterstitials.at(0) would throw. It relies on the boot having started such a load,
    // and throws itself if none is under way.
    admob_.completeRewardedInterstitialLoad();
    frame();
    // Discards the lines written by the boot and the load, so that the checks below see only what
    // the event causes.
    newLines();

    GetParam().fire(admob_);
    // Firing alone must write nothing: the line may appear only once the engine steps.
    EXPECT_TRUE(newLines().empty());
    frame();
    // Compares the whole list, so a repeated or additional line fails the test as well as a
    // missing one.
    EXPECT_EQ(newLines(), (std::vector<engine::LogLine>{infoLine(GetParam().line)}));
}

// Events are fired on the second banner created, whereas the other kinds use their first ad. at()
// throws if the boot made fewer ads than that.
FakeBanner& banner(FakeAdMob& admob) { return *admob.banners.at(1); }
FakeInterstitial& interstitial(FakeAdMob& admob) { return *admob.interstitials.at(0); }
FakeRewarded& rewarded(FakeAdMob& admob) { return *admob.rewardeds.at(0); }
FakeRewardedInterstitial& rewardedInterstitial(FakeAdMob& admob) { return *admob.rewardedInterstitials.at(0); }

// Banner and interstitial cases expect identical texts, so only the case name tells them apart in
// a failure. Load and show errors carry the network's message into the line, as "No fill" does,
// but the failed-to-present line is fixed and leaves "Expired" out. Case names become part of the
// test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Handlers, EventLine,
    ::testing::Values(
        EventCase{"BannerLoaded", [](auto& a) { banner(a).onAdLoaded.emit(); }, "HandleAdLoaded event received"},
        EventCase{"BannerFailedToLoad", [](auto& a) { banner(a).onAdFailedToLoad.emit("No fill"); },
                  "HandleFailedToReceiveAd event received with message: No fill"},
        EventCase{"BannerOpening", [](auto& a) { banner(a).onAdOpening.emit(); }, "HandleAdOpened event received"},
        EventCase{"BannerClosed", [](auto& a) { banner(a).onAdClosed.emit(); }, "HandleAdClosed event received"},
        EventCase{"BannerLeaving", [](auto& a) { banner(a).onAdLeavingApplication.emit(); },
                  "HandleAdLeavingApplication event received"},
        EventCase{"InterstitialLoaded", [](auto& a) { interstitial(a).onAdLoaded.emit(); },
                  "HandleAdLoaded event received"},
        EventCase{"InterstitialFailedToLoad", [](auto& a) { interstitial(a).onAdFailedToLoad.emit("Timeout"); },
                  "HandleFailedToReceiveAd event received with message: Timeout"},
        EventCase{"InterstitialOpening", [](auto& a) { interstitial(a).onAdOpening.emit(); },
                  "HandleAdOpened event received"},
        EventCase{"InterstitialClosed", [](auto& a) { interstitial(a).onAdClosed.emit(); },
                  "HandleAdClosed event received"},
        EventCase{"InterstitialLeaving", [](auto& a) { interstitial(a).onAdLeavingApplication.emit(); },
                  "HandleAdLeavingApplication event received"},
        EventCase{"RewardedLoaded", [](auto& a) { rewarded(a).onAdLoaded.emit(); },
                  "HandleRewardedAdLoaded event received"},
        EventCase{"RewardedFailedToLoad", [](auto& a) { rewarded(a).onAdFailedToLoad.emit("No fill"); },
                  "HandleRewardedAdFailedToLoad event received with message: No fill"},
        EventCase{"RewardedOpening", [](auto& a) { rewarded(a).onAdOpening.emit(); },
                  "HandleRewardedAdOpening event received"},
        EventCase{"RewardedFailedToShow", [](auto& a) { rewarded(a).onAdFailedToShow.emit("Already shown"); },
                  "HandleRewardedAdFailedToShow event received with message: Already shown"},
        EventCase{"RewardedClosed", [](auto& a) { rewarded(a).onAdClosed.emit(); },
                  "HandleRewardedAdClosed event received"},
        EventCase{"RewardedInterstitialFailedToPresent",
                  [](auto& a) { rewardedInterstitial(a).onAdFailedToPresent.emit("Expired"); },
                  "Rewarded interstitial ad has failed to present."},
        EventCase{"RewardedInterstitialPresented", [](auto& a) { rewardedInterstitial(a).onAdPresented.emit(); },
                  "Rewarded interstitial ad has presented."},
        EventCase{"RewardedInterstitialDismissed", [](auto& a) { rewardedInterstitial(a).onAdDismissed.emit(); },
                  "Rewarded interstitial ad has dismissed presentation."}),
    byName);

}  // namespace
}  // namespace adstest

/*
 * Shows the sim's full-screen ads, lets time pass on its clock, ends them by closing, skipping or
 * auto-closing, and compares what they report. LoadedAds hands each test loaded ads and an empty
 * log, so the first line a test reads comes from its own show. One table covers the ways an ad can
 * end. The other tests check the buttons offered, refused shows, destroying an ad on screen, and
 * the reward.
 */
#include "ads/sdk/sim_network.hpp"
#include "event_log.hpp"
#include "loaded_ads.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace ads::sdk;
using namespace ads::sdk::test_support;
using Lines = std::vector<std::string>;

namespace {

// These functions let the table name the kind of ad to show. They must stay above kCloseCases,
// which copies them: objects in one source file are initialised in order of definition.
const std::function<void(LoadedAds&)> showInterstitial = [](LoadedAds& ads) { ads.interstitial->show(); };
const std::function<void(LoadedAds&)> showRewarded = [](LoadedAds& ads) { ads.rewarded->show(); };
// The reward of this kind goes to the callback passed to show and not to an event, so the recorder
// is handed over here.
const std::function<void(LoadedAds&)> showRewardedInterstitial = [](LoadedAds& ads) {
    ads.rewardedInterstitial->show(recordReward(ads.log));
};
const std::function<void(LoadedAds&)> showPellora = [](LoadedAds& ads) { ads.sim.show(); };

enum class Player { Waits, Closes, Skips };

struct CloseCase {
    const char* name;
    std::function<void(LoadedAds&)> show;
    // 0 turns auto-close off.
    double autoCloseSeconds;
    double secondsUp;  // before the player acts
    Player player;
    Lines expected;
    bool stillCovering;
};

const Lines kInterstitialClosed{"interstitial opening", "interstitial closed"};
// The reward comes before the close and does not depend on how long the ad was up: closing after 1
// second still earns it.
const Lines kRewardedClosed{"rewarded opening", "rewarded reward coins 10", "rewarded closed"};
const Lines kRewardedInterstitialClosed{"rewardedInterstitial presented", "rewardedInterstitial paid 10000 USD",
                                        "rewardedInterstitial reward coins 10", "rewardedInterstitial dismissed"};
// The placement reloads as soon as it is shown.
const Lines kPelloraSkipped{"pellora start video", "pellora ready video", "pellora finish video skipped"};
// Differs from the skipped list only in its last word, which depends on whether the countdown had
// run out when the ad ended.
const Lines kPelloraFinished{"pellora start video", "pellora ready video", "pellora finish video finished"};

// Pellora's countdown lasts 5 seconds, so ending the ad after 1 or 1.5 seconds gives "skipped" and
// after 5 or 6 gives "finished", whether it was closed, skipped or closed itself. Skipping does
// nothing to an interstitial, which stays up. The 60 second cases show that time alone ends no ad
// when auto-close is off.
const CloseCase kCloseCases[] = {
    {"interstitial closed by the player", showInterstitial, 0, 1, Player::Closes, kInterstitialClosed, false},
    {"interstitial closes itself", showInterstitial, 1.5, 1.5, Player::Waits, kInterstitialClosed, false},
    {"interstitial stays up without auto-close",
     showInterstitial,
     0,
     60,
     Player::Waits,
     {"interstitial opening"},
     true},
    {"interstitial has no skip", showInterstitial, 0, 1, Player::Skips, {"interstitial opening"}, true},
    {"rewarded closed by the player", showRewarded, 0, 1, Player::Closes, kRewardedClosed, false},
    {"rewarded closes itself", showRewarded, 1.5, 1.5, Player::Waits, kRewardedClosed, false},
    {"rewarded interstitial closed by the player", showRewardedInterstitial, 0, 1, Player::Closes,
     kRewardedInterstitialClosed, false},
    {"rewarded interstitial closes itself", showRewardedInterstitial, 1.5, 1.5, Player::Waits,
     kRewardedInterstitialClosed, false},
    {"pellora closed during its countdown", showPellora, 0, 1, Player::Closes, kPelloraSkipped, false},
    {"pellora closed after its countdown", showPellora, 0, 5, Player::Closes, kPelloraFinished, false},
    {"pellora skipped during its countdown", showPellora, 0, 1, Player::Skips, kPelloraSkipped, false},
    {"pellora skipped after its countdown", showPellora, 0, 5, Player::Skips, kPelloraFinished, false},
    {"pellora closes itself during its countdown", showPellora, 1.5, 1.5, Player::Waits, kPelloraSkipped, false},
    {"pellora closes itself after its countdown", showPellora, 6, 6, Player::Waits, kPelloraFinished, false},
    {"pellora stays up without auto-close",
     showPellora,
     0,
     60,
     Player::Waits,
     {"pellora start video", "pellora ready video"},
     true},
};

}  // namespace

TEST(SimFullScreen, ClosingSkippingAndAutoClosingReportTheirOutcome) {
    for (const CloseCase& c : kCloseCases) {
        SCOPED_TRACE(c.name);
        LoadedAds ads({.autoCloseSeconds = c.autoCloseSeconds});
        c.show(ads);
        EXPECT_TRUE(ads.sim.isCovering());
        // 0.25 is exact in binary, so the sum has no rounding error: 1.5 seconds takes exactly six
        // steps, and the last one reaches the auto-close time.
        for (double shown = 0; shown < c.secondsUp; shown += 0.25) ads.sim.update(0.25);
        if (c.player == Player::Closes) ads.sim.closeFullScreen();
        if (c.player == Player::Skips) ads.sim.skipFullScreen();
        EXPECT_EQ(ads.log.take(), c.expected);
        EXPECT_EQ(ads.sim.isCovering(), c.stillCovering);
    }
}

// An AdMob ad has no countdown to wait for: half a second in, closing is offered and skipping is
// not.
TEST(SimFullScreen, AnAdMobAdOffersItsCloseButtonFromTheStart) {
    LoadedAds ads({.autoCloseSeconds = 0});
    EXPECT_FALSE(ads.sim.fullScreenAd());
    ads.interstitial->show();
    ads.sim.update(0.5);
    const auto ad = ads.sim.fullScreenAd();
    ASSERT_TRUE(ad);
    EXPECT_EQ(ad->network, "admob");
    EXPECT_EQ(ad->kind, "interstitial");
    EXPECT_TRUE(ad->label.starts_with("Test Ad: ")) << ad->label;
    EXPECT_DOUBLE_EQ(ad->secondsShown, 0.5);
    EXPECT_TRUE(ad->closeOffered);
    EXPECT_FALSE(ad->skipOffered);
    ads.sim.closeFullScreen();
    EXPECT_FALSE(ads.sim.fullScreenAd());
}

// The countdown is 5 seconds: after 2 seconds 3 remain, and 3 more bring it to 0, when the skip
// button appears.
TEST(SimFullScreen, APelloraAdOffersItsSkipButtonOnceItsCountdownHasEnded) {
    LoadedAds ads({.autoCloseSeconds = 0});
    ads.sim.show();
    ads.sim.update(2);
    auto ad = ads.sim.fullScreenAd();
    ASSERT_TRUE(ad);
    EXPECT_EQ(ad->network, "pellora");
    EXPECT_EQ(ad->kind, "default");
    EXPECT_TRUE(ad->label.starts_with("Test Ad: ")) << ad->label;
    EXPECT_DOUBLE_EQ(ad->countdownSeconds, 3);
    EXPECT_FALSE(ad->skipOffered);
    // This tells only which button is offered. closeFullScreen ends the ad during the countdown
    // all the same, as the table's case at 1 second shows.
    EXPECT_FALSE(ad->closeOffered);
    ads.sim.update(3);
    ad = ads.sim.fullScreenAd();
    ASSERT_TRUE(ad);
    EXPECT_DOUBLE_EQ(ad->countdownSeconds, 0);
    EXPECT_TRUE(ad->skipOffered);
}

TEST(SimFullScreen, AShowWhileAnotherAdCoversTheGameIsRefused) {
    LoadedAds ads;
    auto secondInterstitial = ads.sim.createInterstitial("interstitial");
    // This ad is loaded as well, so its show below can be refused only because another ad is up.
    secondInterstitial->load(testRequest());
    ads.sim.update(0.5);
    ads.interstitial->show();
    // Drops the "opening" line of the ad that stays on screen.
    ads.log.take();

    secondInterstitial->show();
    ads.rewarded->show();
    ads.rewardedInterstitial->show({});
    ads.sim.show();
    // Each kind has its own way to report a refusal. Pellora sends a finish with the result
    // "failed" and no start before it.
    EXPECT_EQ(ads.log.take(),
              (Lines{"rewarded failedToShow: Another ad is showing.",
                     "rewardedInterstitial failedToPresent: Another ad is showing.", "pellora finish video failed"}));
    EXPECT_EQ(ads.sim.fullScreenAd()->kind, "interstitial");
    // A refused show does not use up the ad, which can still be shown later.
    EXPECT_TRUE(secondInterstitial->isLoaded());
    EXPECT_TRUE(ads.sim.isReady()) << "a refused show cost the placement its ad";
}

TEST(SimFullScreen, AnAdThatIsNotLoadedFailsToShow) {
    LoadedAds ads({.autoCloseSeconds = 0});
    // Showing and closing this ad uses it up, so that its second show below finds nothing loaded.
    // The new rewarded ad gets there by never being loaded.
    ads.rewardedInterstitial->show({});
    ads.sim.closeFullScreen();
    ads.log.take();
    auto rewarded = ads.sim.createRewarded("rewarded");
    record(ads.log, *rewarded);
    rewarded->show();
    ads.rewardedInterstitial->show({});
    EXPECT_EQ(ads.log.take(), (Lines{"rewarded failedToShow: The ad is not ready to be shown.",
                                     "rewardedInterstitial failedToPresent: The ad is not ready to be shown."}));
    EXPECT_FALSE(ads.sim.isCovering());
}

TEST(SimFullScreen, DestroyingTheInterstitialOnScreenTakesItOffUnreported) {
    LoadedAds ads({.autoCloseSeconds = 0});
    ads.interstitial->show();
    ads.log.take();
    // Destroying removes the ad without a "closed" line, and the close that follows has nothing
    // left to report on.
    ads.interstitial->destroy();
    EXPECT_FALSE(ads.sim.isCovering());
    ads.sim.closeFullScreen();
    EXPECT_TRUE(ads.log.take().empty());
}

TEST(SimFullScreen, TheRewardIsTenCoins) {
    LoadedAds ads;
    std::vector<Reward> rewards;
    ads.rewarded->onUserEarnedReward.connect([&](const Reward& reward) { rewards.push_back(reward); });
    ads.rewarded->show();
    // The first ad has to be closed before the next show, which would otherwise be refused and
    // give no reward.
    ads.sim.closeFullScreen();
    ads.rewardedInterstitial->show([&](const Reward& reward) { rewards.push_back(reward); });
    ads.sim.closeFullScreen();
    // Stops the test if a reward is missing, since the loop below would pass on an empty list.
    ASSERT_EQ(rewards.size(), 2u);
    for (const Reward& reward : rewards) {
        EXPECT_EQ(reward.type, "coins");
        EXPECT_EQ(reward.amount, 10.0);
    }
}

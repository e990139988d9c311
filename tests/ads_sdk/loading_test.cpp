/*
 * Drives the simulated ad network directly, with no game or controller around it, and checks what
 * its ads report and when. A test starts loads on a SimNetwork, moves the sim's clock with
 * update(), and compares the lines the recorders wrote to an EventLog, or asks the ads and the sim
 * for their state. Nothing is reported from inside a load call, so an update must come between
 * starting a load and expecting its result. Ads report only while somebody holds them, which is
 * why the tests keep the pointers until they have read the log.
 */
#include "ads/sdk/sim_network.hpp"
#include "event_log.hpp"
#include "loaded_ads.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace ads::sdk;
using namespace ads::sdk::test_support;
using Lines = std::vector<std::string>;

namespace {

// Whatever each kind needs to stay alive while its load is under way.
using Keep = std::vector<std::shared_ptr<void>>;

// One row per way of loading. The prefixes let a single test body build the expected line: "banner
// failed: " plus "No fill" must equal what the recorder wrote.
struct LoadKind {
    std::string name;
    std::string loadedLine;
    std::string failedPrefix;
    // Must put into Keep whatever has to outlive the call. An ad held only by the lambda would be
    // gone before the update and report nothing.
    std::function<void(SimNetwork&, EventLog&, Keep&)> start;
};

// Built on the first call and shared by the tests that loop over the kinds. The rows hold no state
// of a run, since the sim, the log and the keeper are passed to start.
const std::vector<LoadKind>& loadKinds() {
    static const std::vector<LoadKind> kinds{
        {"banner", "banner loaded", "banner failed: ",
         [](SimNetwork& sim, EventLog& log, Keep& keep) {
             auto ad = sim.createBanner("banner", AdSize::SmartBanner, AdPosition::Top);
             record(log, *ad, "banner");
             ad->load(testRequest());
             keep.push_back(ad);
         }},
        {"interstitial", "interstitial loaded", "interstitial failed: ",
         [](SimNetwork& sim, EventLog& log, Keep& keep) {
             auto ad = sim.createInterstitial("interstitial");
             record(log, *ad, "interstitial");
             ad->load(testRequest());
             keep.push_back(ad);
         }},
        {"rewarded", "rewarded loaded", "rewarded failed: ",
         [](SimNetwork& sim, EventLog& log, Keep& keep) {
             auto ad = sim.createRewarded("rewarded");
             record(log, *ad);
             ad->load(testRequest());
             keep.push_back(ad);
         }},
        {"rewardedInterstitial", "rewardedInterstitial loaded", "rewardedInterstitial failed: ",
         [](SimNetwork& sim, EventLog& log, Keep&) {
             // There is no ad object before the load ends, so nothing goes into Keep. The callback
             // refers to the log, which therefore has to outlive the update that delivers the
             // result.
             sim.loadRewardedInterstitial(
                 "ri", testRequest(),
                 [&log](const std::shared_ptr<RewardedInterstitialAd>& ad, const std::string& error) {
                     // Exactly one of ad and error may be set. An ad with an empty error is a
                     // success and no ad is a failure; an ad together with an error writes a third
                     // line that matches neither expectation, so the test fails.
                     log.add(ad && error.empty() ? "rewardedInterstitial loaded"
                             : !ad               ? "rewardedInterstitial failed: " + error
                                                 : "rewardedInterstitial ad and error");
                 });
         }},
        {"native", "native loaded", "native failed: ",
         [](SimNetwork& sim, EventLog& log, Keep& keep) {
             auto loader = sim.createNativeAdLoader("native");
             record(log, *loader);
             loader->load(testRequest());
             keep.push_back(loader);
         }},
        {"pellora", "pellora ready video", "pellora error: ",
         [](SimNetwork& sim, EventLog& log, Keep& keep) {
             auto listener = std::make_shared<RecordingListener>(log);
             // The listener is registered by reference, so Keep has to own it. It goes in before
             // initialize(), which is what starts this load.
             sim.addListener(*listener);
             sim.initialize("1234567", true);
             keep.push_back(listener);
         }},
    };
    return kinds;
}

struct Outcome {
    const char* name;
    double fillRate;
    bool off;
    const char* message;  // none when the load fills
};

// The last row leaves the fill rate at 1 to show that off wins over it: the load fails with its
// own message and not with "No fill".
constexpr Outcome kOutcomes[] = {
    {"fill rate 1", 1.0, false, nullptr},
    {"fill rate 0", 0.0, false, "No fill"},
    {"off", 1.0, true, "ads are off"},
};

}  // namespace

TEST(SimLoading, EveryKindFillsOrFailsAsTheSettingsSay) {
    for (const Outcome& outcome : kOutcomes) {
        for (const LoadKind& kind : loadKinds()) {
            SCOPED_TRACE(std::string(outcome.name) + ", " + kind.name);
            // Each pair gets a fresh log, keeper and sim, declared in this order so that the sim
            // is destroyed first, while the listener and the log are still there.
            EventLog log;
            Keep keep;
            SimNetwork sim({.fillRate = outcome.fillRate, .off = outcome.off});
            kind.start(sim, log, keep);
            sim.update(0.5);
            // Compares the whole log with a single line, so a load that reports twice, or both
            // loads and fails, is caught too.
            EXPECT_EQ(log.take(), Lines{outcome.message ? kind.failedPrefix + outcome.message : kind.loadedLine});
        }
    }
}

TEST(SimLoading, LoadsCompleteOnlyOnceTheirLatencyHasPassedOnTheSimClock) {
    for (const LoadKind& kind : loadKinds()) {
        SCOPED_TRACE(kind.name);
        EventLog log;
        Keep keep;
        SimNetwork sim({.loadLatencySeconds = 2.0});
        kind.start(sim, log, keep);
        EXPECT_TRUE(log.take().empty()) << "reported inside the call";
        // 119 frames of 1/60 s make about 1.98 s, just short of the 2 s latency. The 120th frame
        // below completes it.
        for (int frame = 0; frame < 119; ++frame) sim.update(1.0 / 60.0);
        EXPECT_TRUE(log.take().empty()) << "reported a frame early";
        sim.update(1.0 / 60.0);
        EXPECT_EQ(log.take(), Lines{kind.loadedLine});
    }
}

TEST(SimLoading, ZeroLatencyStillReportsFromTheNextUpdateNotFromTheCall) {
    EventLog log;
    SimNetwork sim({.loadLatencySeconds = 0});
    auto ad = sim.createInterstitial("interstitial");
    record(log, *ad, "interstitial");
    ad->load(testRequest());
    EXPECT_TRUE(log.take().empty());
    // No time needs to pass, because the load is already due. It is the update itself that
    // delivers the event.
    sim.update(0);
    EXPECT_EQ(log.take(), Lines{"interstitial loaded"});
}

TEST(SimLoading, FillIsDecidedBySeedSoARunRepeats) {
    // Each call plays a whole run on a sim of its own, so two calls share nothing but the seed.
    // The ads stay in the vector until they have been asked, and the result keeps the order in
    // which the loads were started.
    const auto outcomes = [](std::uint64_t seed) {
        SimNetwork sim({.fillRate = 0.5, .seed = seed});
        std::vector<std::shared_ptr<InterstitialAd>> ads;
        for (int i = 0; i < 64; ++i) {
            ads.push_back(sim.createInterstitial("interstitial"));
            ads.back()->load(testRequest());
        }
        sim.update(0.5);
        std::vector<bool> loaded;
        for (const auto& ad : ads) loaded.push_back(ad->isLoaded());
        return loaded;
    };
    const auto first = outcomes(7);
    EXPECT_EQ(outcomes(7), first);
    EXPECT_NE(outcomes(8), first);
    const auto filled = std::count(first.begin(), first.end(), true);
    // At a fill rate of 0.5, 32 of the 64 loads are expected, with a standard deviation of 4. The
    // bounds lie four deviations out, and as the seed is fixed the count is the same in every run.
    EXPECT_GT(filled, 16);
    EXPECT_LT(filled, 48);
}

TEST(SimBanner, ShowsItsTestLabelOnceLoadedUntilDestroyed) {
    SimNetwork sim;
    auto banner = sim.createBanner("banner", AdSize::SmartBanner, AdPosition::Top);
    banner->load(testRequest());
    EXPECT_EQ(sim.bannerLabel(), std::nullopt);
    sim.update(0.5);
    // Asserted, not just expected, because the next line dereferences the optional.
    ASSERT_TRUE(sim.bannerLabel());
    EXPECT_TRUE(sim.bannerLabel()->starts_with("Test Ad: ")) << *sim.bannerLabel();
    banner->destroy();
    EXPECT_EQ(sim.bannerLabel(), std::nullopt);
}

TEST(SimBanner, TheNewBannerReplacesTheOneDestroyedBeforeIt) {
    SimNetwork sim;
    auto first = sim.createBanner("banner", AdSize::SmartBanner, AdPosition::Top);
    first->load(testRequest());
    sim.update(0.5);
    const auto firstLabel = sim.bannerLabel();
    first->destroy();
    auto second = sim.createBanner("banner", AdSize::SmartBanner, AdPosition::Top);
    second->load(testRequest());
    sim.update(0.5);
    ASSERT_TRUE(sim.bannerLabel());
    // Differing labels show that the second banner is on view and not a leftover of the first.
    EXPECT_NE(sim.bannerLabel(), firstLabel);
    // Drops the last reference without calling destroy(). The sim must not keep the banner alive
    // or go on showing it.
    second.reset();
    EXPECT_EQ(sim.bannerLabel(), std::nullopt) << "a banner nobody holds still shows";
}

TEST(SimDestroy, ADestroyedAdReportsNothingOfTheLoadUnderWay) {
    EventLog log;
    SimNetwork sim;
    auto banner = sim.createBanner("banner", AdSize::SmartBanner, AdPosition::Top);
    auto interstitial = sim.createInterstitial("interstitial");
    record(log, *banner, "banner");
    record(log, *interstitial, "interstitial");
    banner->load(testRequest());
    interstitial->load(testRequest());
    // Both are destroyed while their loads are still under way, before the update that would have
    // ended them.
    banner->destroy();
    interstitial->destroy();
    sim.update(0.5);
    EXPECT_TRUE(log.take().empty());
    EXPECT_FALSE(interstitial->isLoaded());
    EXPECT_EQ(sim.bannerLabel(), std::nullopt);
    // Destroying is final: a new load on the same object neither reports nor makes it loaded.
    interstitial->load(testRequest());
    sim.update(0.5);
    EXPECT_TRUE(log.take().empty()) << "a destroyed interstitial loaded again";
}

TEST(SimDestroy, AnAdLetGoOfReportsNothingMore) {
    EventLog log;
    SimNetwork sim;
    auto loader = sim.createNativeAdLoader("native");
    record(log, *loader);
    loader->load(testRequest());
    // The loader goes away with its load pending and without a destroy call, so the sim has to
    // cope with an ad that no longer exists when the load comes due.
    loader.reset();
    sim.update(0.5);
    EXPECT_TRUE(log.take().empty());
}

TEST(SimInterstitial, IsLoadedOnlyFromItsLoadUntilItsShow) {
    EventLog log;
    SimNetwork sim;
    auto interstitial = sim.createInterstitial("interstitial");
    record(log, *interstitial, "interstitial");
    EXPECT_FALSE(interstitial->isLoaded());
    interstitial->load(testRequest());
    EXPECT_FALSE(interstitial->isLoaded());
    sim.update(0.5);
    EXPECT_TRUE(interstitial->isLoaded());
    interstitial->show();
    EXPECT_FALSE(interstitial->isLoaded());
    sim.closeFullScreen();
    // No update runs after show(), so the opening and closed events reach the handlers from within
    // show() and closeFullScreen(). The extra parentheses keep the macro from splitting the braced
    // list at its commas.
    EXPECT_EQ(log.take(), (Lines{"interstitial loaded", "interstitial opening", "interstitial closed"}));

    // A load is good for one show. Without another load this call does nothing and reports
    // nothing.
    interstitial->show();
    EXPECT_FALSE(sim.isCovering()) << "a shown interstitial showed again";
    EXPECT_TRUE(log.take().empty());
}

TEST(SimNative, AdsCarryTestTextsAndTextures) {
    SimNetwork sim;
    auto loader = sim.createNativeAdLoader("native");
    std::vector<std::shared_ptr<NativeAd>> received;
    loader->onNativeAdLoaded.connect([&](const std::shared_ptr<NativeAd>& ad) { received.push_back(ad); });
    loader->load(testRequest());
    // The second load starts before the first has ended, and each must deliver an ad of its own.
    loader->load(testRequest());
    sim.update(0.5);
    ASSERT_EQ(received.size(), 2u) << "a load under way held back the next";
    const NativeAd& ad = *received[0];
    for (const std::string& text : {ad.headlineText(), ad.callToActionText(), ad.advertiserText()})
        EXPECT_TRUE(text.starts_with("Test Ad: ")) << text;
    EXPECT_NE(received[0]->headlineText(), received[1]->headlineText());
    ASSERT_EQ(ad.imageTextures().size(), 1u);
    for (const TextureRef& texture : {ad.imageTextures()[0], ad.iconTexture(), ad.adChoicesLogoTexture()}) {
        ASSERT_TRUE(texture);
        // Four bytes per pixel, so a texture of 8 by 8 would need 256.
        EXPECT_EQ(texture->rgba.size(), static_cast<std::size_t>(texture->width * texture->height * 4));
    }
}

TEST(SimNative, OneAdInThreeComesWithoutAMainImage) {
    SimNetwork sim;
    auto loader = sim.createNativeAdLoader("native");
    std::vector<std::shared_ptr<NativeAd>> received;
    loader->onNativeAdLoaded.connect([&](const std::shared_ptr<NativeAd>& ad) { received.push_back(ad); });
    for (int i = 0; i < 6; ++i) loader->load(testRequest());
    sim.update(0.5);
    ASSERT_EQ(received.size(), 6u);
    for (std::size_t i = 0; i < received.size(); ++i) {
        // Ads count from 1, so the ones without a main image are the 2nd and the 5th: for i = 1,
        // (1 + 1) % 3 is 2. The icon and the logo are there either way.
        EXPECT_EQ(received[i]->imageTextures().size(), (i + 1) % 3 == 2 ? 0u : 1u) << "ad " << i + 1;
        EXPECT_TRUE(received[i]->iconTexture() && received[i]->adChoicesLogoTexture()) << "ad " << i + 1;
    }
}

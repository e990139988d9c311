/*
 * Turns each call of the network's trace hook into one line, "network kind what", and compares the
 * lines in order with what a run should tell. One test follows ads that load, show and close; the
 * other gives no fill, so loads fail and shows are refused. The order matters as much as the
 * lines: requests come at the call, their outcomes at a later update().
 */
#include "ads/sdk/sim_network.hpp"
#include "loaded_ads.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

using namespace ads::sdk;
using namespace ads::sdk::test_support;
using Lines = std::vector<std::string>;

namespace {

struct TraceLog {
    TraceHook hook() {
        // The hook keeps a pointer to this log, so the log has to outlive the network that holds
        // the hook; both tests declare it first.
        return [this](std::string_view network, std::string_view kind, std::string_view what) {
            lines.push_back(std::string(network) + " " + std::string(kind) + " " + std::string(what));
        };
    }
    Lines take() { return std::exchange(lines, {}); }
    Lines lines;
};

}  // namespace

TEST(SimTrace, TellsOfRequestsLoadsShowsAndCloses) {
    TraceLog trace;
    LoadedAds ads({}, trace.hook());
    EXPECT_EQ(trace.take(),
              (Lines{"pellora default request", "admob interstitial request", "admob rewarded request",
                     "admob rewardedInterstitial request", "pellora default loaded", "admob interstitial loaded",
                     "admob rewarded loaded", "admob rewardedInterstitial loaded"}));
    ads.interstitial->show();
    ads.sim.closeFullScreen();
    ads.sim.show();
    // Long enough for both things the show set going: the reload comes first, then the ad closes
    // by itself, as the default settings allow.
    ads.sim.update(1.5);
    EXPECT_EQ(trace.take(), (Lines{"admob interstitial show", "admob interstitial close", "pellora default show",
                                   "pellora default request", "pellora default loaded", "pellora default close"}));
}

TEST(SimTrace, TellsOfFailedLoadsAndRefusedShows) {
    TraceLog trace;
    SimNetwork sim({.fillRate = 0}, trace.hook());
    auto banner = sim.createBanner("banner", AdSize::SmartBanner, AdPosition::Top);
    banner->load(testRequest());
    auto loader = sim.createNativeAdLoader("native");
    loader->load(testRequest());
    sim.initialize("1234567", true);
    sim.isReady("rewardedVideo");
    sim.update(0.5);
    // Created after the update and never loaded, so its show is traced as failed with no request
    // before it.
    auto interstitial = sim.createInterstitial("interstitial");
    interstitial->show();
    // Traces two lines: the refusal, then a fresh request for the same placement.
    sim.show("rewardedVideo");
    EXPECT_EQ(trace.take(),
              (Lines{"admob banner request", "admob native request", "pellora default request",
                     "pellora rewardedVideo request", "admob banner failed", "admob native failed",
                     "pellora default failed", "pellora rewardedVideo failed", "admob interstitial failed",
                     "pellora rewardedVideo failed", "pellora rewardedVideo request"}));
}

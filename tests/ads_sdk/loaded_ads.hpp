/*
 * Connects the recorders, starts the loads, moves the sim's clock on by one load latency so that
 * they complete, and then empties the log.
 */
#pragma once
// A sim with one loaded ad of each full-screen kind and the Pellora default placement ready, its
// load events already taken from the log.

#include "ads/sdk/sim_network.hpp"
#include "event_log.hpp"

#include <memory>

namespace ads::sdk::test_support {

inline AdRequest testRequest() { return AdRequest::Builder().addTestDevice("SIMULATOR").build(); }

struct LoadedAds {
    explicit LoadedAds(const SimSettings& settings = {}, TraceHook trace = {}) : sim(settings, std::move(trace)) {
        sim.addListener(listener);
        sim.initialize("1234567", true);
        record(log, *interstitial, "interstitial");
        interstitial->load(testRequest());
        record(log, *rewarded);
        rewarded->load(testRequest());
        sim.loadRewardedInterstitial("ri", testRequest(),
                                     [this](std::shared_ptr<RewardedInterstitialAd> ad, const std::string&) {
                                         rewardedInterstitial = std::move(ad);
                                     });
        // The callback above stores the ad during this update, so its events can be connected only
        // afterwards. The settings must let the loads fill: a failed one passes a null ad, which
        // the next line would dereference.
        sim.update(settings.loadLatencySeconds);
        record(log, *rewardedInterstitial);
        log.take();
    }
    ~LoadedAds() { sim.removeListener(listener); }

    // Members are destroyed in reverse order, so the log must come first to outlive the handlers
    // that write to it.
    EventLog log;
    RecordingListener listener{log};
    SimNetwork sim;
    std::shared_ptr<InterstitialAd> interstitial = sim.createInterstitial("interstitial");
    std::shared_ptr<RewardedAd> rewarded = sim.createRewarded("rewarded");
    std::shared_ptr<RewardedInterstitialAd> rewardedInterstitial;
};

}  // namespace ads::sdk::test_support

#pragma once
// How a run wants the simulated ad network to behave.

#include <cstdint>
#include <functional>
#include <string_view>

namespace ads::sdk {

struct SimSettings {
    double fillRate = 1.0;            // share of loads that succeed, 0..1
    std::uint64_t seed = 1;           // of the generator that decides which loads fill
    double loadLatencySeconds = 0.5;  // on the sim's own clock
    bool deliverOnWorkerThread = false;
    double autoCloseSeconds = 1.5;  // a full-screen ad nobody closes closes itself; 0: never
    bool off = false;               // every load fails with "ads are off"
    // With the worker: events wait for the caller's handOverEvents(), each at a turn drawn from the seed.
    bool pacedHandOvers = false;
};

// Told of requests, loads, failures, shows and closes, always on the thread that called update() or
// the operation. network: "admob" or "pellora"; kind: "banner", "interstitial", "rewarded",
// "rewardedInterstitial", "native", "default" or a Pellora placement id; what: "request", "loaded",
// "failed", "show", "close" or "dropped" (an event whose ad was destroyed or let go of before it reached
// the game).
using TraceHook = std::function<void(std::string_view network, std::string_view kind, std::string_view what)>;

}  // namespace ads::sdk

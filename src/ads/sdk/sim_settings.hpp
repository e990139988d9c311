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
};

// Told of requests, loads, failures, shows and closes, always on the thread that called update() or
// the operation. network: "admob" or "pellora"; kind: "banner", "interstitial", "rewarded",
// "rewardedInterstitial", "native", "default" or a Pellora placement id; what: "request", "loaded",
// "failed", "show" or "close".
using TraceHook = std::function<void(std::string_view network, std::string_view kind, std::string_view what)>;

}  // namespace ads::sdk

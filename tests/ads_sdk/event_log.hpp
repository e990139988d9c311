/*
 * Gathers text lines in a mutex-guarded list and supplies the handlers that fill it. The record
 * overloads connect lambdas to an ad's events, recordReward makes the callback that a rewarded
 * interstitial's show takes, and RecordingListener does the same work for Pellora. They refer to
 * the log without owning it, so the log must outlive whatever may still call them. A test sets off
 * events and then calls take, which also empties the list, so each comparison covers only the
 * lines since the last one.
 */
#pragma once
// Writes the events of the sim's ads and Pellora notifications as text lines, in the order they came,
// such as "interstitial loaded", "rewarded reward coins 10" or "pellora finish video skipped".

#include "ads/sdk/admob.hpp"
#include "ads/sdk/pellora.hpp"

#include <mutex>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ads::sdk::test_support {

class EventLog {
public:
    void add(std::string line) {
        std::lock_guard lock(mutex_);
        lines_.push_back(std::move(line));
    }
    std::vector<std::string> take() {
        std::lock_guard lock(mutex_);
        // Returns the lines and leaves an empty list under the same lock, so a line added from
        // another thread is neither lost nor returned twice.
        return std::exchange(lines_, {});
    }

private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

// Stream formatting drops trailing zeros: 10.0 becomes "10", where std::to_string would give
// "10.000000".
inline std::string number(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// Banner ("banner …") and interstitial ("interstitial …").
inline void record(EventLog& log, AdEvents& ad, const std::string& name) {
    // The name is copied into each handler because the caller's string may be gone when the event
    // fires.
    ad.onAdLoaded.connect([&log, name] { log.add(name + " loaded"); });
    ad.onAdFailedToLoad.connect([&log, name](const std::string& m) { log.add(name + " failed: " + m); });
    ad.onAdOpening.connect([&log, name] { log.add(name + " opening"); });
    ad.onAdClosed.connect([&log, name] { log.add(name + " closed"); });
    ad.onAdLeavingApplication.connect([&log, name] { log.add(name + " leaving"); });
}

inline void record(EventLog& log, RewardedAd& ad) {
    ad.onAdLoaded.connect([&log] { log.add("rewarded loaded"); });
    ad.onAdFailedToLoad.connect([&log](const std::string& m) { log.add("rewarded failed: " + m); });
    ad.onAdOpening.connect([&log] { log.add("rewarded opening"); });
    ad.onAdFailedToShow.connect([&log](const std::string& m) { log.add("rewarded failedToShow: " + m); });
    ad.onUserEarnedReward.connect(
        [&log](const Reward& r) { log.add("rewarded reward " + r.type + " " + number(r.amount)); });
    ad.onAdClosed.connect([&log] { log.add("rewarded closed"); });
}

// There is no load event to connect here: loading is reported to the callback given to
// loadRewardedInterstitial, and the reward to the one given to show.
inline void record(EventLog& log, RewardedInterstitialAd& ad) {
    ad.onAdFailedToPresent.connect(
        [&log](const std::string& e) { log.add("rewardedInterstitial failedToPresent: " + e); });
    ad.onAdPresented.connect([&log] { log.add("rewardedInterstitial presented"); });
    ad.onAdDismissed.connect([&log] { log.add("rewardedInterstitial dismissed"); });
    ad.onPaidEvent.connect([&log](const AdValue& v) {
        log.add("rewardedInterstitial paid " + std::to_string(v.valueMicros) + " " + v.currencyCode);
    });
}

inline RewardCallback recordReward(EventLog& log) {
    return [&log](const Reward& r) { log.add("rewardedInterstitial reward " + r.type + " " + number(r.amount)); };
}

inline void record(EventLog& log, AdLoader& loader) {
    loader.onNativeAdLoaded.connect([&log](const std::shared_ptr<NativeAd>&) { log.add("native loaded"); });
    loader.onAdFailedToLoad.connect([&log](const std::string& m) { log.add("native failed: " + m); });
}

inline std::string resultName(ShowResult result) {
    switch (result) {
        case ShowResult::Failed:
            return "failed";
        case ShowResult::Skipped:
            return "skipped";
        case ShowResult::Finished:
            return "finished";
    }
    // Reached only by a value outside the three enumerators. The switch has no default, so a
    // compiler can warn when a new enumerator is not handled.
    return "?";
}

class RecordingListener final : public PelloraListener {
public:
    explicit RecordingListener(EventLog& log) : log_(log) {}
    // The id is a string_view, which operator+ does not join to a string, hence the conversion.
    void onPelloraReady(std::string_view id) override { log_.add("pellora ready " + std::string(id)); }
    void onPelloraError(std::string_view m) override { log_.add("pellora error: " + std::string(m)); }
    void onPelloraStart(std::string_view id) override { log_.add("pellora start " + std::string(id)); }
    void onPelloraFinish(std::string_view id, ShowResult result) override {
        log_.add("pellora finish " + std::string(id) + " " + resultName(result));
    }

private:
    EventLog& log_;
};

}  // namespace ads::sdk::test_support

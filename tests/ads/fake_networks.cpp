/*
 * Records the controller's calls in one shared journal, so the order holds across both networks
 * and all their ads. The create methods number each ad, keep a shared pointer to it and return the
 * same object, which lets a test fire events on exactly what the controller holds. Loads change no
 * state here; a rewarded interstitial load stays queued until the test completes it.
 */
#include "fake_networks.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace adstest {
namespace {

std::string joined(const std::vector<std::string>& words) {
    std::string text;
    // The space goes in only once there is text, so "a" and "b" give "a b" and an empty list gives
    // an empty string.
    for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
}

std::string numbered(std::string_view kind, std::size_t count) {
    return std::string(kind) + " " + std::to_string(count);
}

}  // namespace

// Leaves the journal empty, so each take starts where the previous one ended.
std::vector<std::string> CallJournal::take() { return std::exchange(lines_, {}); }

void FakeBanner::load(const ads::sdk::AdRequest& request) {
    journal_.add(name_ + " load: " + joined(request.testDevices()));
}

void FakeBanner::destroy() { journal_.add(name_ + " destroy"); }

void FakeInterstitial::load(const ads::sdk::AdRequest& request) {
    journal_.add(name_ + " load: " + joined(request.testDevices()));
}

void FakeInterstitial::show() {
    journal_.add(name_ + " show");
    // One load allows one show: isLoaded() stays false until the test sets the flag again.
    loaded = false;
}

void FakeInterstitial::destroy() {
    journal_.add(name_ + " destroy");
    loaded = false;
}

void FakeRewarded::load(const ads::sdk::AdRequest& request) {
    journal_.add(name_ + " load: " + joined(request.testDevices()));
}

void FakeRewarded::show() { journal_.add(name_ + " show"); }

// The reward callback is dropped, so showing this fake never grants a reward.
void FakeRewardedInterstitial::show(ads::sdk::RewardCallback) { journal_.add(name_ + " show"); }

void FakeNativeLoader::load(const ads::sdk::AdRequest& request) {
    journal_.add(name_ + " load: " + joined(request.testDevices()));
}

void FakeAdMob::initialize(std::string_view appId) { journal_.add("admob initialize: " + std::string(appId)); }

void FakeAdMob::setiOSAppPauseOnBackground(bool pause) {
    journal_.add(std::string("admob pause on background: ") + (pause ? "true" : "false"));
}

void FakeAdMob::setRequestConfiguration(const ads::sdk::RequestConfiguration& configuration) {
    journal_.add("admob request configuration: " + joined(configuration.testDeviceIds));
}

std::shared_ptr<ads::sdk::BannerView> FakeAdMob::createBanner(std::string_view adUnitId, ads::sdk::AdSize size,
                                                              ads::sdk::AdPosition position) {
    // The number is taken before the push, hence the + 1; after the push the size alone gives the
    // same number. The first banner is "banner 1" in both lines and sits at index 0.
    auto banner = std::make_shared<FakeBanner>(journal_, numbered("banner", banners.size() + 1));
    banners.push_back(banner);
    // Only this pairing of size and position is spelled out; any other combination is journalled
    // as "elsewhere".
    const bool smartAtTop = size == ads::sdk::AdSize::SmartBanner && position == ads::sdk::AdPosition::Top;
    journal_.add("create " + numbered("banner", banners.size()) + ": " + std::string(adUnitId) +
                 (smartAtTop ? ", smart banner at the top" : ", elsewhere"));
    return banner;
}

std::shared_ptr<ads::sdk::InterstitialAd> FakeAdMob::createInterstitial(std::string_view adUnitId) {
    auto ad = std::make_shared<FakeInterstitial>(journal_, numbered("interstitial", interstitials.size() + 1));
    interstitials.push_back(ad);
    journal_.add("create " + numbered("interstitial", interstitials.size()) + ": " + std::string(adUnitId));
    return ad;
}

std::shared_ptr<ads::sdk::RewardedAd> FakeAdMob::createRewarded(std::string_view adUnitId) {
    auto ad = std::make_shared<FakeRewarded>(journal_, numbered("rewarded", rewardeds.size() + 1));
    rewardeds.push_back(ad);
    journal_.add("create " + numbered("rewarded", rewardeds.size()) + ": " + std::string(adUnitId));
    return ad;
}

void FakeAdMob::loadRewardedInterstitial(std::string_view adUnitId, const ads::sdk::AdRequest& request,
                                         ads::sdk::RewardedInterstitialLoadCallback onLoaded) {
    journal_.add("load rewarded interstitial: " + std::string(adUnitId) + ", " + joined(request.testDevices()));
    // Queued in call order, which is the order in which completeRewardedInterstitialLoad answers.
    loadsUnderWay_.push_back(std::move(onLoaded));
}

std::shared_ptr<ads::sdk::AdLoader> FakeAdMob::createNativeAdLoader(std::string_view adUnitId) {
    auto loader = std::make_shared<FakeNativeLoader>(journal_, numbered("native loader", nativeLoaders.size() + 1));
    nativeLoaders.push_back(loader);
    journal_.add("create " + numbered("native loader", nativeLoaders.size()) + ": " + std::string(adUnitId));
    return loader;
}

void FakeAdMob::completeRewardedInterstitialLoad(const std::string& error) {
    if (loadsUnderWay_.empty()) throw std::logic_error("no rewarded interstitial load is under way");
    // Moved out and removed from the queue before it is called, so a callback that starts another
    // load finds the queue in order and its new entry stays in it.
    auto onLoaded = std::move(loadsUnderWay_.front());
    loadsUnderWay_.erase(loadsUnderWay_.begin());
    std::shared_ptr<FakeRewardedInterstitial> ad;
    // On failure `ad` stays null, the callback receives the error text and no number is used up:
    // the next successful load still takes the next one in line.
    if (error.empty()) {
        ad = std::make_shared<FakeRewardedInterstitial>(
            journal_, numbered("rewarded interstitial", rewardedInterstitials.size() + 1));
        rewardedInterstitials.push_back(ad);
    }
    onLoaded(ad, error);
}

void FakePellora::addListener(ads::sdk::PelloraListener& listener) {
    journal_.add("pellora add listener");
    // Stored as a plain pointer without ownership, so a listener has to be removed before it is
    // destroyed.
    listeners.push_back(&listener);
}

void FakePellora::removeListener(ads::sdk::PelloraListener& listener) {
    journal_.add("pellora remove listener");
    // Removes every entry for this listener, even if it was added twice, and does nothing if it is
    // not there.
    std::erase(listeners, &listener);
}

void FakePellora::initialize(std::string_view gameId, bool testMode) {
    journal_.add("pellora initialize: " + std::string(gameId) + (testMode ? ", test ads" : ", real ads"));
}

void FakePellora::show() { journal_.add("pellora show default"); }

void FakePellora::show(std::string_view placementId) { journal_.add("pellora show " + std::string(placementId)); }

void FakePellora::finish(std::string_view placementId, ads::sdk::ShowResult result) {
    // Walks the live list, so a listener must not add or remove listeners from within its
    // callback.
    for (ads::sdk::PelloraListener* listener : listeners) listener->onPelloraFinish(placementId, result);
}

}  // namespace adstest

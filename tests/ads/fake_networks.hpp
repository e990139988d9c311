#pragma once
// Hand-written stand-ins for the two ad networks. Each call the controller makes is written to a
// journal as one text line ("create banner 1: banner-unit", "banner 1 destroy", "pellora show
// default"), so tests can check what was called, in which order and how often. Nothing happens by
// itself: the test sets loaded and ready states, completes loads and fires events.

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ads/sdk/admob.hpp"
#include "ads/sdk/pellora.hpp"

namespace adstest {

class CallJournal {
public:
    void add(std::string line) { lines_.push_back(std::move(line)); }
    // The lines written since the last take.
    std::vector<std::string> take();

private:
    std::vector<std::string> lines_;
};

class FakeBanner final : public ads::sdk::BannerView {
public:
    FakeBanner(CallJournal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    void load(const ads::sdk::AdRequest& request) override;
    void destroy() override;

private:
    CallJournal& journal_;
    std::string name_;
};

class FakeInterstitial final : public ads::sdk::InterstitialAd {
public:
    FakeInterstitial(CallJournal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    void load(const ads::sdk::AdRequest& request) override;
    bool isLoaded() const override { return loaded; }
    void show() override;
    void destroy() override;

    bool loaded = false;

private:
    CallJournal& journal_;
    std::string name_;
};

class FakeRewarded final : public ads::sdk::RewardedAd {
public:
    FakeRewarded(CallJournal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    void load(const ads::sdk::AdRequest& request) override;
    void show() override;

private:
    CallJournal& journal_;
    std::string name_;
};

class FakeRewardedInterstitial final : public ads::sdk::RewardedInterstitialAd {
public:
    FakeRewardedInterstitial(CallJournal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    void show(ads::sdk::RewardCallback onUserEarnedReward) override;

private:
    CallJournal& journal_;
    std::string name_;
};

// Reports only when the test says: succeed() or fail().
class FakeNativeLoader final : public ads::sdk::AdLoader {
public:
    FakeNativeLoader(CallJournal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    void load(const ads::sdk::AdRequest& request) override;

    void succeed(const std::shared_ptr<ads::sdk::NativeAd>& ad) { onNativeAdLoaded.emit(ad); }
    void fail(const std::string& message) { onAdFailedToLoad.emit(message); }

private:
    CallJournal& journal_;
    std::string name_;
};

class FakeAdMob final : public ads::sdk::MobileAds {
public:
    explicit FakeAdMob(CallJournal& journal) : journal_(journal) {}

    void initialize(std::string_view appId) override;
    void setiOSAppPauseOnBackground(bool pause) override;
    void setRequestConfiguration(const ads::sdk::RequestConfiguration& configuration) override;
    std::shared_ptr<ads::sdk::BannerView> createBanner(std::string_view adUnitId, ads::sdk::AdSize size,
                                                       ads::sdk::AdPosition position) override;
    std::shared_ptr<ads::sdk::InterstitialAd> createInterstitial(std::string_view adUnitId) override;
    std::shared_ptr<ads::sdk::RewardedAd> createRewarded(std::string_view adUnitId) override;
    void loadRewardedInterstitial(std::string_view adUnitId, const ads::sdk::AdRequest& request,
                                  ads::sdk::RewardedInterstitialLoadCallback onLoaded) override;
    std::shared_ptr<ads::sdk::AdLoader> createNativeAdLoader(std::string_view adUnitId) override;

    // Ends the oldest rewarded interstitial load under way: with a new ad when `error` is empty.
    void completeRewardedInterstitialLoad(const std::string& error = "");

    // Every ad made, in order; "banner 1" is banners[0].
    std::vector<std::shared_ptr<FakeBanner>> banners;
    std::vector<std::shared_ptr<FakeInterstitial>> interstitials;
    std::vector<std::shared_ptr<FakeRewarded>> rewardeds;
    std::vector<std::shared_ptr<FakeRewardedInterstitial>> rewardedInterstitials;
    std::vector<std::shared_ptr<FakeNativeLoader>> nativeLoaders;

private:
    CallJournal& journal_;
    std::vector<ads::sdk::RewardedInterstitialLoadCallback> loadsUnderWay_;
};

class FakePellora final : public ads::sdk::PelloraAds {
public:
    explicit FakePellora(CallJournal& journal) : journal_(journal) {}

    void addListener(ads::sdk::PelloraListener& listener) override;
    void removeListener(ads::sdk::PelloraListener& listener) override;
    void initialize(std::string_view gameId, bool testMode) override;
    bool isReady() override { return defaultReady; }
    bool isReady(std::string_view placementId) override { return readyPlacements.contains(placementId); }
    void show() override;
    void show(std::string_view placementId) override;

    // Tells every listener that a show of `placementId` ended.
    void finish(std::string_view placementId, ads::sdk::ShowResult result);

    bool defaultReady = false;
    std::set<std::string, std::less<>> readyPlacements;
    std::vector<ads::sdk::PelloraListener*> listeners;

private:
    CallJournal& journal_;
};

}  // namespace adstest

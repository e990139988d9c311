#pragma once
// The ad controller: the one object that deals with both ad networks. The first one created
// survives every scene load; a later copy destroys itself as it is created. Its handlers only
// write log lines and update the pending reward; SDK events are handed to the main loop first.

#include <memory>
#include <string>

#include "ads/main_loop.hpp"
#include "ads/sdk/admob.hpp"
#include "ads/sdk/pellora.hpp"
#include "engine/behaviour.hpp"

namespace ads {

class GoogleAdMobController : public engine::Script<GoogleAdMobController>, public sdk::PelloraListener {
public:
    static constexpr std::string_view kType = "GoogleAdMobController";
    static constexpr bool kOnePerScene = true;
    static const engine::Methods<GoogleAdMobController>& methods();

    static GoogleAdMobController* Instance() { return instance_; }

    // Settings, given by the scene.
    bool IsPelloraTestAds = true;
    std::string PelloraGameId = "1234567";
    std::string PelloraRewardedId = "rewardedVideo";
    std::string BannerId;
    std::string InterstitiaId;
    std::string RewardedId;
    std::string RewardedInterstitialId;
    std::string TestingDeviceId = "3f6c2a9e-8b1d-4e7a-9c05-d2b4e61f7a38";

    // The pending reward: the text of the last rewarded show that reached a show.
    std::string reward;

    void configure(engine::Settings& settings) override;
    void awake() override;
    void start() override;
    void onDestroy() override;

    void LoadAllAds();
    void RequestBannerAd();
    void DestroyBannerAd();
    void RequestAndLoadInterstitialAd();
    void ShowInterstitialAd();
    void DestroyInterstitialAd();
    void RequestAndLoadRewardedAd();
    void ShowRewardedAd(const std::string& userreward);
    void RequestAndLoadRewardedInterstitialAd();
    void ShowRewardedInterstitialAd(const std::string& userreward);
    void ShowPelloraORAdmobInterstitial();
    void ShowAdmobORPelloraInterstitial();
    void ShowPelloraInterstitial();
    void ShowPelloraRewarded(const std::string& userreward);

    // Banner and interstitial events.
    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const std::string& message);
    void HandleOnAdOpened();
    void HandleOnAdClosed();
    void HandleOnAdLeavingApplication();
    // Rewarded ad events.
    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const std::string& message);
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(const std::string& message);
    void HandleUserEarnedReward(const sdk::Reward& earned);
    void HandleRewardedAdClosed();
    // Rewarded interstitial events.
    void adLoadCallback(const std::shared_ptr<sdk::RewardedInterstitialAd>& ad, const std::string& error);
    void HandleAdFailedToPresent(const std::string& error);
    void HandleAdDidPresent();
    void HandleAdDidDismiss();
    void HandlePaidEvent(const sdk::AdValue& value);
    void userEarnedRewardCallback(const sdk::Reward& earned);

    // Pellora notifications.
    void onPelloraReady(std::string_view placementId) override;
    void onPelloraError(std::string_view message) override;
    void onPelloraStart(std::string_view placementId) override;
    void onPelloraFinish(std::string_view placementId, sdk::ShowResult result) override;

    const std::shared_ptr<sdk::BannerView>& bannerView() const { return bannerView_; }
    const std::shared_ptr<sdk::InterstitialAd>& interstitialAd() const { return interstitialAd_; }
    const std::shared_ptr<sdk::RewardedAd>& rewardedAd() const { return rewardedAd_; }
    const std::shared_ptr<sdk::RewardedInterstitialAd>& rewardedInterstitialAd() const {
        return rewardedInterstitialAd_;
    }

private:
    sdk::AdRequest CreateAdRequest() const;
    // Where SDK events go: the main loop, to this controller if it still exists by then.
    MainLoop<GoogleAdMobController> mainLoop() const;
    template <class... Args>
    auto relay(void (GoogleAdMobController::*handler)(const Args&...));
    auto relay(void (GoogleAdMobController::*handler)());
    void connectShared(sdk::AdEvents& events);
    void grantIfPending();

    static GoogleAdMobController* instance_;

    std::shared_ptr<sdk::BannerView> bannerView_;
    std::shared_ptr<sdk::InterstitialAd> interstitialAd_;
    std::shared_ptr<sdk::RewardedAd> rewardedAd_;
    std::shared_ptr<sdk::RewardedInterstitialAd> rewardedInterstitialAd_;
    bool listening_ = false;
};

}  // namespace ads

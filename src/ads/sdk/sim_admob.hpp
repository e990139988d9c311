#pragma once
// The simulated network's AdMob side. The SDK's initialisation, the iOS option and the request
// configuration change nothing here: the sim is always in test mode.

#include "ads/sdk/admob.hpp"
#include "ads/sdk/sim_core.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ads::sdk {

class SimAdMob : public MobileAds {
public:
    explicit SimAdMob(SimCore& core) : core_(core) {}

    void initialize(std::string_view appId) override;
    void setiOSAppPauseOnBackground(bool pause) override;
    void setRequestConfiguration(const RequestConfiguration& configuration) override;
    std::shared_ptr<BannerView> createBanner(std::string_view adUnitId, AdSize size, AdPosition position) override;
    std::shared_ptr<InterstitialAd> createInterstitial(std::string_view adUnitId) override;
    std::shared_ptr<RewardedAd> createRewarded(std::string_view adUnitId) override;
    void loadRewardedInterstitial(std::string_view adUnitId, const AdRequest& request,
                                  RewardedInterstitialLoadCallback onLoaded) override;
    std::shared_ptr<AdLoader> createNativeAdLoader(std::string_view adUnitId) override;

    // The label of the banner on screen: the one loaded last, while it is held and not destroyed.
    std::optional<std::string> bannerLabel() const;
    // The same into `label`, whose room is kept from one call to the next; false while none shows.
    bool bannerLabel(std::string& label) const;

private:
    template <class Interface>
    struct Ad;
    struct Banner;
    struct Interstitial;
    struct Rewarded;
    struct RewardedInterstitial;
    struct NativeLoader;

    SimCore& core_;
    std::weak_ptr<Ad<BannerView>> shownBanner_;  // guarded by the core's lock
};

}  // namespace ads::sdk

#pragma once
// The AdMob SDK as the game uses it: request configuration, ad requests, and banner, interstitial,
// rewarded, rewarded interstitial and native ads with their events.
//
// Ads are shared pointers because the SDK keeps hold of an ad while it still has an event to report
// for it; an ad the game has let go of reports nothing more. The outcome of a load or a show always
// comes later through the ad's events, never from inside the call that started it.

#include "ads/sdk/event.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ads::sdk {

// Holds for every request made after it is set.
struct RequestConfiguration {
    std::vector<std::string> testDeviceIds;
};

class AdRequest {
public:
    class Builder {
    public:
        Builder& addTestDevice(std::string deviceId) {
            testDevices_.push_back(std::move(deviceId));
            return *this;
        }
        AdRequest build() const { return AdRequest(testDevices_); }

    private:
        std::vector<std::string> testDevices_;
    };

    const std::vector<std::string>& testDevices() const { return testDevices_; }

private:
    explicit AdRequest(std::vector<std::string> testDevices) : testDevices_(std::move(testDevices)) {}
    std::vector<std::string> testDevices_;
};

enum class AdSize { SmartBanner };
enum class AdPosition { Top };

struct Reward {
    std::string type;
    double amount = 0;
};

// What an impression earned, as the paid event reports it.
struct AdValue {
    std::int64_t valueMicros = 0;
    std::string currencyCode;
};

// The five events that banners and interstitials share.
struct AdEvents {
    Event<> onAdLoaded;
    Event<std::string> onAdFailedToLoad;  // message
    Event<> onAdOpening;
    Event<> onAdClosed;
    Event<> onAdLeavingApplication;
};

// Shown at its position once loaded, until destroyed.
class BannerView : public AdEvents {
public:
    virtual ~BannerView() = default;
    virtual void load(const AdRequest& request) = 0;
    virtual void destroy() = 0;  // leaves the screen and reports nothing more
};

class InterstitialAd : public AdEvents {
public:
    virtual ~InterstitialAd() = default;
    virtual void load(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;  // true only while loaded and not yet shown
    virtual void show() = 0;            // covers the game until closed; shows nothing if not loaded
    virtual void destroy() = 0;
};

class RewardedAd {
public:
    virtual ~RewardedAd() = default;
    virtual void load(const AdRequest& request) = 0;
    virtual void show() = 0;  // covers the game until closed, or reports onAdFailedToShow

    Event<> onAdLoaded;
    Event<std::string> onAdFailedToLoad;  // message
    Event<> onAdOpening;
    Event<std::string> onAdFailedToShow;  // message
    Event<Reward> onUserEarnedReward;
    Event<> onAdClosed;
};

using RewardCallback = std::function<void(const Reward& reward)>;

class RewardedInterstitialAd {
public:
    virtual ~RewardedInterstitialAd() = default;
    // Covers the game until dismissed, or reports onAdFailedToPresent; the callback hears of the reward.
    virtual void show(RewardCallback onUserEarnedReward) = 0;

    Event<std::string> onAdFailedToPresent;  // error
    Event<> onAdPresented;
    Event<> onAdDismissed;
    Event<AdValue> onPaidEvent;
};

// Called once per load: with the ad and an empty error on success, with no ad and the error on failure.
using RewardedInterstitialLoadCallback =
    std::function<void(std::shared_ptr<RewardedInterstitialAd> ad, const std::string& error)>;

// Pixels of an ad's image, 4 bytes (RGBA) a pixel, row by row.
struct Texture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};
using TextureRef = std::shared_ptr<const Texture>;

// A scene object of the game, opaque to the SDK.
using ObjectId = std::uint64_t;

enum class NativeAdPart { Icon, AdChoicesLogo, Headline, CallToAction, Advertiser };
inline constexpr std::size_t kNativeAdPartCount = 5;

struct NativeAdContent {
    std::vector<TextureRef> images;
    TextureRef icon;
    TextureRef adChoicesLogo;
    std::string headline;
    std::string callToAction;
    std::string advertiser;
};

// A unified native ad: its parts, and which scene objects show them. Once handed over in the loader's
// event it belongs to the game alone, so it needs no lock.
class NativeAd {
public:
    explicit NativeAd(NativeAdContent content) : content_(std::move(content)) {}

    const std::vector<TextureRef>& imageTextures() const { return content_.images; }
    const TextureRef& iconTexture() const { return content_.icon; }
    const TextureRef& adChoicesLogoTexture() const { return content_.adChoicesLogo; }
    const std::string& headlineText() const { return content_.headline; }
    const std::string& callToActionText() const { return content_.callToAction; }
    const std::string& advertiserText() const { return content_.advertiser; }

    void registerImageObjects(std::vector<ObjectId> objects) { imageObjects_ = std::move(objects); }
    void registerObject(NativeAdPart part, ObjectId object) { objects_[index(part)] = object; }
    const std::vector<ObjectId>& registeredImageObjects() const { return imageObjects_; }
    std::optional<ObjectId> registeredObject(NativeAdPart part) const { return objects_[index(part)]; }

private:
    static std::size_t index(NativeAdPart part) { return static_cast<std::size_t>(part); }

    NativeAdContent content_;
    std::vector<ObjectId> imageObjects_;
    std::array<std::optional<ObjectId>, kNativeAdPartCount> objects_{};
};

// Loads unified native ads; each load reports once, and loads under way do not hold each other back.
class AdLoader {
public:
    virtual ~AdLoader() = default;
    virtual void load(const AdRequest& request) = 0;

    Event<std::shared_ptr<NativeAd>> onNativeAdLoaded;
    Event<std::string> onAdFailedToLoad;  // message
};

// The SDK's entry point.
class MobileAds {
public:
    virtual ~MobileAds() = default;
    virtual void initialize(std::string_view appId) = 0;
    virtual void setiOSAppPauseOnBackground(bool pause) = 0;
    virtual void setRequestConfiguration(const RequestConfiguration& configuration) = 0;

    virtual std::shared_ptr<BannerView> createBanner(std::string_view adUnitId, AdSize size, AdPosition position) = 0;
    virtual std::shared_ptr<InterstitialAd> createInterstitial(std::string_view adUnitId) = 0;
    virtual std::shared_ptr<RewardedAd> createRewarded(std::string_view adUnitId) = 0;
    virtual void loadRewardedInterstitial(std::string_view adUnitId, const AdRequest& request,
                                          RewardedInterstitialLoadCallback onLoaded) = 0;
    virtual std::shared_ptr<AdLoader> createNativeAdLoader(std::string_view adUnitId) = 0;
};

}  // namespace ads::sdk

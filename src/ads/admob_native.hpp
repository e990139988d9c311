#pragma once
// The native ad panel: fills a panel of the scene with an AdMob native ad (icon, main image,
// ad-choices logo, headline, advertiser, call to action). While the panel is hidden it asks for an
// ad every 2 s; an ad shows it, a failed load hides it again. It makes the one initialisation call
// to AdMob. SDK events are handed to the main loop before their handlers run.
//
// The panel and its elements are scene objects named by the settings; the defaults are the names
// a scene uses when it holds the standard panel.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/main_loop.hpp"
#include "ads/sdk/admob.hpp"
#include "engine/behaviour.hpp"

namespace ads {

class AdmobNative : public engine::Script<AdmobNative> {
public:
    static constexpr std::string_view kType = "AdmobNative";
    static const engine::Methods<AdmobNative>& methods();

    // Settings, given by the scene.
    std::string AppId;
    std::string NativeAdId;
    // Names of the panel and of its image and text elements.
    std::string NativePanelChild = "nativePanel";
    std::string adIcon = "nativeIcon";
    std::string BodyImage = "nativeImage";
    std::string adChoices = "nativeAdChoices";
    std::string adHeadline = "nativeHeadline";
    std::string adCallToAction = "nativeCallToAction";
    std::string adAdvertiser = "nativeAdvertiser";

    // The ad last received.
    std::shared_ptr<sdk::NativeAd> adNative;

    void configure(engine::Settings& settings) override;
    void start() override;

    void Requestnative();
    void HandleOnUnifiedNativeAdLoaded(const std::shared_ptr<sdk::NativeAd>& ad);
    void DisplayAd();
    void HandleNativeAdFailedToLoad(const std::string& message);

    std::size_t loadsUnderWay() const { return loaders_.size(); }

private:
    sdk::AdRequest AdRequestBuild() const;
    // The loader of a request under way is held until it reports, or it would report to nobody.
    void release(std::uint64_t request);

    std::vector<std::pair<std::uint64_t, std::shared_ptr<sdk::AdLoader>>> loaders_;
    std::uint64_t lastRequest_ = 0;
};

}  // namespace ads

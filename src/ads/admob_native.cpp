/*
 * Works the native ad panel as a poll: a repeating call requests an ad while the panel is hidden,
 * and the answer, posted to the main loop, either fills and shows the panel or hides it. Each
 * request gets a number, and its loader stays in loaders_ under that number until an answer
 * releases it. The panel's own visibility is the switch: showing it makes further ticks do
 * nothing, hiding it lets them ask again.
 */
#include "ads/admob_native.hpp"

#include <algorithm>

#include "ads/networks.hpp"
#include "engine/engine.hpp"

namespace ads {
namespace {

// In seconds: a panel that stays hidden asks 0.5, 2.5, 4.5 and so on after its start.
constexpr double kFirstRequest = 0.5;
constexpr double kRequestInterval = 2;

// A missing texture becomes a null bitmap, since an ad need not bring each of its images.
std::shared_ptr<const engine::Bitmap> bitmap(const sdk::TextureRef& texture) {
    if (!texture) return nullptr;
    return std::make_shared<const engine::Bitmap>(engine::Bitmap{texture->width, texture->height, texture->rgba});
}

sdk::ObjectId sdkId(const engine::GameObject& object) { return object.id(); }

}  // namespace

const engine::Methods<AdmobNative>& AdmobNative::methods() {
    static const engine::Methods<AdmobNative> table{
        {"Requestnative", &AdmobNative::Requestnative},
        {"DisplayAd", &AdmobNative::DisplayAd},
    };
    return table;
}

void AdmobNative::configure(engine::Settings& settings) {
    settings.read("AppId", AppId);
    settings.read("NativeAdId", NativeAdId);
    settings.read("NativePanelChild", NativePanelChild);
    settings.read("adIcon", adIcon);
    settings.read("BodyImage", BodyImage);
    settings.read("adChoices", adChoices);
    settings.read("adHeadline", adHeadline);
    settings.read("adCallToAction", adCallToAction);
    settings.read("adAdvertiser", adAdvertiser);
}

// A panel shown as the scene starts keeps what it shows, and no ad is ever asked for.
void AdmobNative::start() {
    admob().initialize(AppId);
    if (!find(NativePanelChild).activeSelf()) invokeRepeating("Requestnative", kFirstRequest, kRequestInterval);
}

void AdmobNative::Requestnative() {
    // The repetition is not cancelled while an ad is on show; the tick just ends here.
    if (find(NativePanelChild).activeSelf()) return;
    // A load slower than the interval overlaps with the next one, so the number tells their
    // loaders apart.
    const std::uint64_t request = ++lastRequest_;
    auto loader = admob().createNativeAdLoader(NativeAdId);
    const MainLoop<AdmobNative> to{&engine(), id()};
    loader->onNativeAdLoaded.connect([to, request](const std::shared_ptr<sdk::NativeAd>& ad) {
        to.post([request, ad](AdmobNative& panel) {
            // The release waits for the main loop, where loaders_ is also filled, so the vector
            // needs no lock.
            panel.release(request);
            panel.HandleOnUnifiedNativeAdLoaded(ad);
        });
    });
    loader->onAdFailedToLoad.connect([to, request](const std::string& message) {
        to.post([request, message](AdmobNative& panel) {
            panel.release(request);
            panel.HandleNativeAdFailedToLoad(message);
        });
    });
    loaders_.emplace_back(request, loader);
    loader->load(AdRequestBuild());
}

sdk::AdRequest AdmobNative::AdRequestBuild() const { return sdk::AdRequest::Builder().build(); }

void AdmobNative::release(std::uint64_t request) {
    std::erase_if(loaders_, [request](const auto& entry) { return entry.first == request; });
}

void AdmobNative::HandleOnUnifiedNativeAdLoaded(const std::shared_ptr<sdk::NativeAd>& ad) {
    // With several requests under way, the answer handled last wins, whatever the order of asking.
    adNative = ad;
    DisplayAd();
}

void AdmobNative::DisplayAd() {
    find(NativePanelChild).setActive(true);
    // Before the first ad this only shows the panel with its present contents, which also stops
    // the requests.
    if (!adNative) return;
    // Only the first image is used, and an empty list has no front to read.
    if (const auto& images = adNative->imageTextures(); !images.empty()) {
        engine::GameObject& body = find(BodyImage);
        body.setImage(bitmap(images.front()));
        adNative->registerImageObjects({sdkId(body)});
    }
    const std::string headline = adNative->headlineText();
    const std::string callToAction = adNative->callToActionText();
    const std::string advertiser = adNative->advertiserText();
    find(adIcon).setImage(bitmap(adNative->iconTexture()));
    find(adChoices).setImage(bitmap(adNative->adChoicesLogoTexture()));
    find(adHeadline).setText(headline);
    find(adAdvertiser).setText(advertiser);
    find(adCallToAction).setText(callToAction);
    adNative->registerObject(sdk::NativeAdPart::Icon, sdkId(find(adIcon)));
    adNative->registerObject(sdk::NativeAdPart::AdChoicesLogo, sdkId(find(adChoices)));
    adNative->registerObject(sdk::NativeAdPart::Headline, sdkId(find(adHeadline)));
    adNative->registerObject(sdk::NativeAdPart::CallToAction, sdkId(find(adCallToAction)));
    adNative->registerObject(sdk::NativeAdPart::Advertiser, sdkId(find(adAdvertiser)));
}

// A failure handled while an earlier ad is on show hides that ad too, and the next tick asks
// again.
void AdmobNative::HandleNativeAdFailedToLoad(const std::string& message) {
    const std::string line = "Native ad failed to load: " + message;
    engine().log().info(line);
    find(adHeadline).setText(line);
    find(NativePanelChild).setActive(false);
}

}  // namespace ads

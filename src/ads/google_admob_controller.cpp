/*
 * Keeps one controller for all scenes and runs AdMob's banner, interstitial, rewarded and rewarded
 * interstitial ads beside Pellora's. The first awake claims the instance, start sets up both
 * networks and requests the AdMob ads, and onDestroy gives up the claim and the listening.
 * Requests connect an ad's events through relay, which carries them to the main loop, and the show
 * methods work on the ads those requests left behind. Rewarded shows of both networks share one
 * pending reward text, which grantIfPending checks and clears when an event reports success.
 */
#include "ads/google_admob_controller.hpp"

#include <sstream>

#include "ads/networks.hpp"
#include "engine/engine.hpp"

namespace ads {
namespace {

constexpr const char* kSimulator = "SIMULATOR";
constexpr const char* kGrantedReward = "100 coins";

}  // namespace

// Not owning: awake sets it and onDestroy clears it, so it is null before the first controller and
// after its end.
GoogleAdMobController* GoogleAdMobController::instance_ = nullptr;

const engine::Methods<GoogleAdMobController>& GoogleAdMobController::methods() {
    using C = GoogleAdMobController;
    static const engine::Methods<C> table{
        {"LoadAllAds", &C::LoadAllAds},
        {"RequestBannerAd", &C::RequestBannerAd},
        {"DestroyBannerAd", &C::DestroyBannerAd},
        {"RequestAndLoadInterstitialAd", &C::RequestAndLoadInterstitialAd},
        {"ShowInterstitialAd", &C::ShowInterstitialAd},
        {"DestroyInterstitialAd", &C::DestroyInterstitialAd},
        {"RequestAndLoadRewardedAd", &C::RequestAndLoadRewardedAd},
        {"RequestAndLoadRewardedInterstitialAd", &C::RequestAndLoadRewardedInterstitialAd},
        {"ShowPelloraORAdmobInterstitial", &C::ShowPelloraORAdmobInterstitial},
        {"ShowAdmobORPelloraInterstitial", &C::ShowAdmobORPelloraInterstitial},
        {"ShowPelloraInterstitial", &C::ShowPelloraInterstitial},
    };
    return table;
}

void GoogleAdMobController::configure(engine::Settings& settings) {
    settings.read("IsPelloraTestAds", IsPelloraTestAds);
    settings.read("PelloraGameId", PelloraGameId);
    settings.read("PelloraRewardedId", PelloraRewardedId);
    settings.read("BannerId", BannerId);
    settings.read("InterstitiaId", InterstitiaId);
    settings.read("RewardedId", RewardedId);
    settings.read("RewardedInterstitialId", RewardedInterstitialId);
    settings.read("TestingDeviceId", TestingDeviceId);
}

void GoogleAdMobController::awake() {
    // A scene that brings its own controller while one lives ends up here; the early return keeps
    // the copy from taking over the pointer.
    if (instance_ && instance_ != this) {
        engine().destroy(object());
        return;
    }
    instance_ = this;
    engine().keepAcrossLoads(object());
}

void GoogleAdMobController::start() {
    admob().setiOSAppPauseOnBackground(true);
    // Listening begins before initialize, so that a notification sent during initialisation
    // already finds its receiver.
    pellora().addListener(*this);
    listening_ = true;
    pellora().initialize(PelloraGameId, IsPelloraTestAds);
    // The configuration holds only for requests made after it, so it has to come before
    // LoadAllAds.
    admob().setRequestConfiguration({{kSimulator, TestingDeviceId}});
    LoadAllAds();
}

void GoogleAdMobController::onDestroy() {
    // The pointer is read through networks() because pellora() would throw if the network were
    // already unset. A copy that never started has listening_ false and nothing to remove.
    if (listening_ && networks().pellora) networks().pellora->removeListener(*this);
    listening_ = false;
    // The end of a copy must leave the surviving controller's pointer alone.
    if (instance_ == this) instance_ = nullptr;
}

// Each request carries the same two test ids that start puts into the SDK's configuration.
sdk::AdRequest GoogleAdMobController::CreateAdRequest() const {
    return sdk::AdRequest::Builder().addTestDevice(kSimulator).addTestDevice(TestingDeviceId).build();
}

// SDK events may come from any thread; everything they touch is touched on the main loop only.
MainLoop<GoogleAdMobController> GoogleAdMobController::mainLoop() const { return {&engine(), id()}; }

// Turns a handler into a callable for an event. The arguments are copied into the posted closure,
// because the references they arrive by may be dead when the main loop runs it. The return type is
// deduced, so both overloads must be defined above their first use.
template <class... Args>
auto GoogleAdMobController::relay(void (GoogleAdMobController::*handler)(const Args&...)) {
    return [to = mainLoop(), handler](const Args&... args) {
        to.post([handler, args...](GoogleAdMobController& c) { (c.*handler)(args...); });
    };
}

// For handlers without arguments. The template above would match them too, with an empty pack, but
// a plain function wins over a template.
auto GoogleAdMobController::relay(void (GoogleAdMobController::*handler)()) {
    return [to = mainLoop(), handler] { to.post([handler](GoogleAdMobController& c) { (c.*handler)(); }); };
}

// Takes the base that banners and interstitials share, so both kinds log through the same five
// handlers and their lines look alike.
void GoogleAdMobController::connectShared(sdk::AdEvents& events) {
    events.onAdLoaded.connect(relay(&GoogleAdMobController::HandleOnAdLoaded));
    events.onAdFailedToLoad.connect(relay(&GoogleAdMobController::HandleOnAdFailedToLoad));
    events.onAdOpening.connect(relay(&GoogleAdMobController::HandleOnAdOpened));
    events.onAdClosed.connect(relay(&GoogleAdMobController::HandleOnAdClosed));
    events.onAdLeavingApplication.connect(relay(&GoogleAdMobController::HandleOnAdLeavingApplication));
}

void GoogleAdMobController::LoadAllAds() {
    RequestBannerAd();
    RequestAndLoadInterstitialAd();
    RequestAndLoadRewardedAd();
    RequestAndLoadRewardedInterstitialAd();
}

void GoogleAdMobController::RequestBannerAd() {
    // A loaded banner stays on screen until destroyed, so the old one is removed before its
    // pointer is replaced.
    if (bannerView_) bannerView_->destroy();
    bannerView_ = admob().createBanner(BannerId, sdk::AdSize::SmartBanner, sdk::AdPosition::Top);
    // Connected before load, so that an event reported at once from another thread is not missed.
    connectShared(*bannerView_);
    bannerView_->load(CreateAdRequest());
}

void GoogleAdMobController::DestroyBannerAd() {
    // The destroyed banner is forgotten, so that the next request does not destroy it again.
    if (bannerView_) bannerView_->destroy();
    bannerView_.reset();
}

void GoogleAdMobController::RequestAndLoadInterstitialAd() {
    // A repeated request discards the present interstitial even if it is loaded and unshown;
    // nothing can be shown until the new one has loaded.
    if (interstitialAd_) interstitialAd_->destroy();
    interstitialAd_ = admob().createInterstitial(InterstitiaId);
    connectShared(*interstitialAd_);
    interstitialAd_->load(CreateAdRequest());
}

void GoogleAdMobController::ShowInterstitialAd() {
    // An interstitial counts as loaded only until it is shown. So one call shows it, the next
    // finds it used and starts a load, and a call after that load can show again.
    if (interstitialAd_ && interstitialAd_->isLoaded())
        interstitialAd_->show();
    else
        RequestAndLoadInterstitialAd();
}

void GoogleAdMobController::DestroyInterstitialAd() {
    if (interstitialAd_) interstitialAd_->destroy();
    interstitialAd_.reset();
}

// Rewarded ads have no destroy: replacing the pointer lets go of the old ad, which then reports
// nothing more to the game.
void GoogleAdMobController::RequestAndLoadRewardedAd() {
    rewardedAd_ = admob().createRewarded(RewardedId);
    rewardedAd_->onAdLoaded.connect(relay(&GoogleAdMobController::HandleRewardedAdLoaded));
    rewardedAd_->onAdFailedToLoad.connect(relay(&GoogleAdMobController::HandleRewardedAdFailedToLoad));
    rewardedAd_->onAdOpening.connect(relay(&GoogleAdMobController::HandleRewardedAdOpening));
    rewardedAd_->onAdFailedToShow.connect(relay(&GoogleAdMobController::HandleRewardedAdFailedToShow));
    rewardedAd_->onUserEarnedReward.connect(relay(&GoogleAdMobController::HandleUserEarnedReward));
    rewardedAd_->onAdClosed.connect(relay(&GoogleAdMobController::HandleRewardedAdClosed));
    rewardedAd_->load(CreateAdRequest());
}

void GoogleAdMobController::ShowRewardedAd(const std::string& userreward) {
    // Without an ad this call only starts a load, and the pending reward stays as it was.
    if (!rewardedAd_) {
        RequestAndLoadRewardedAd();
        return;
    }
    reward = userreward;
    rewardedAd_->show();
}

void GoogleAdMobController::RequestAndLoadRewardedInterstitialAd() {
    // The ad arrives only with the answer, so an ad received earlier stays in place and can be
    // shown meanwhile.
    admob().loadRewardedInterstitial(RewardedInterstitialId, CreateAdRequest(),
                                     relay(&GoogleAdMobController::adLoadCallback));
}

void GoogleAdMobController::adLoadCallback(const std::shared_ptr<sdk::RewardedInterstitialAd>& ad,
                                           const std::string& error) {
    // A failed load keeps the ad held before and writes no log line.
    if (!error.empty() || !ad) return;
    rewardedInterstitialAd_ = ad;
    rewardedInterstitialAd_->onAdFailedToPresent.connect(relay(&GoogleAdMobController::HandleAdFailedToPresent));
    rewardedInterstitialAd_->onAdPresented.connect(relay(&GoogleAdMobController::HandleAdDidPresent));
    rewardedInterstitialAd_->onAdDismissed.connect(relay(&GoogleAdMobController::HandleAdDidDismiss));
    rewardedInterstitialAd_->onPaidEvent.connect(relay(&GoogleAdMobController::HandlePaidEvent));
}

void GoogleAdMobController::ShowRewardedInterstitialAd(const std::string& userreward) {
    if (rewardedInterstitialAd_) {
        reward = userreward;
        // The callback passed here does nothing; for this kind of ad the grant is made in
        // HandlePaidEvent.
        rewardedInterstitialAd_->show(relay(&GoogleAdMobController::userEarnedRewardCallback));
    }
    // Reached in both cases: after a show it fetches the next ad, without one it fetches the
    // first.
    RequestAndLoadRewardedInterstitialAd();
}

// Pellora goes first and AdMob's interstitial second; with neither ready the call shows nothing
// and loads an interstitial for later.
void GoogleAdMobController::ShowPelloraORAdmobInterstitial() {
    if (pellora().isReady())
        pellora().show();
    else if (interstitialAd_ && interstitialAd_->isLoaded())
        interstitialAd_->show();
    else
        RequestAndLoadInterstitialAd();
}

void GoogleAdMobController::ShowAdmobORPelloraInterstitial() {
    if (interstitialAd_ && interstitialAd_->isLoaded()) {
        engine().log().info("interstitial loaded");
        interstitialAd_->show();
    } else if (pellora().isReady()) {
        pellora().show();
        // Pellora stood in because no interstitial was loaded, so one is requested for the next
        // call.
        RequestAndLoadInterstitialAd();
    } else {
        engine().log().info("interstitial not loaded");
        RequestAndLoadInterstitialAd();
    }
}

void GoogleAdMobController::ShowPelloraInterstitial() { pellora().show(); }

void GoogleAdMobController::ShowPelloraRewarded(const std::string& userreward) {
    // The reward is stored only when the placement is ready, so a refused show does not overwrite
    // an earlier pending text.
    if (pellora().isReady(PelloraRewardedId)) {
        reward = userreward;
        pellora().show(PelloraRewardedId);
    } else {
        engine().log().info("Pellora Rerwarded Ad is not Ready");
    }
}

// Clearing in either case means one stored text is granted at most once. With "100 coins" pending,
// the first call logs the grant and a second finds an empty text; "50 coins" would be cleared
// without a grant.
void GoogleAdMobController::grantIfPending() {
    if (reward == kGrantedReward) engine().log().info(" give 100 coins to player");
    reward.clear();
}

void GoogleAdMobController::HandleOnAdLoaded() { engine().log().info("HandleAdLoaded event received"); }

void GoogleAdMobController::HandleOnAdFailedToLoad(const std::string& message) {
    engine().log().info("HandleFailedToReceiveAd event received with message: " + message);
}

void GoogleAdMobController::HandleOnAdOpened() { engine().log().info("HandleAdOpened event received"); }

void GoogleAdMobController::HandleOnAdClosed() { engine().log().info("HandleAdClosed event received"); }

void GoogleAdMobController::HandleOnAdLeavingApplication() {
    engine().log().info("HandleAdLeavingApplication event received");
}

void GoogleAdMobController::HandleRewardedAdLoaded() { engine().log().info("HandleRewardedAdLoaded event received"); }

void GoogleAdMobController::HandleRewardedAdFailedToLoad(const std::string& message) {
    engine().log().info("HandleRewardedAdFailedToLoad event received with message: " + message);
}

void GoogleAdMobController::HandleRewardedAdOpening() { engine().log().info("HandleRewardedAdOpening event received"); }

void GoogleAdMobController::HandleRewardedAdFailedToShow(const std::string& message) {
    engine().log().info("HandleRewardedAdFailedToShow event received with message: " + message);
}

void GoogleAdMobController::HandleUserEarnedReward(const sdk::Reward& earned) {
    grantIfPending();
    std::ostringstream line;
    // The stream writes an amount of 10 as "10", where std::to_string would give "10.000000".
    line << "HandleRewardedAdRewarded event received for " << earned.amount << ' ' << earned.type;
    engine().log().info(line.str());
}

void GoogleAdMobController::HandleRewardedAdClosed() { engine().log().info("HandleRewardedAdClosed event received"); }

void GoogleAdMobController::HandleAdFailedToPresent(const std::string&) {
    engine().log().info("Rewarded interstitial ad has failed to present.");
}

void GoogleAdMobController::HandleAdDidPresent() { engine().log().info("Rewarded interstitial ad has presented."); }

void GoogleAdMobController::HandleAdDidDismiss() {
    engine().log().info("Rewarded interstitial ad has dismissed presentation.");
}

// The event itself triggers the grant; the amount it reports is not read.
void GoogleAdMobController::HandlePaidEvent(const sdk::AdValue&) {
    grantIfPending();
    engine().log().info("Rewarded interstitial ad has received a paid event.");
}

void GoogleAdMobController::userEarnedRewardCallback(const sdk::Reward&) {}

// Readiness is asked for with isReady at the moment of a show, so this notification needs no
// handling.
void GoogleAdMobController::onPelloraReady(std::string_view) {}

void GoogleAdMobController::onPelloraError(std::string_view) {}

void GoogleAdMobController::onPelloraStart(std::string_view) {}

// Only the result travels to the main loop; the placement is a view whose text may be gone by
// then.
void GoogleAdMobController::onPelloraFinish(std::string_view, sdk::ShowResult result) {
    mainLoop().post([result](GoogleAdMobController& c) {
        // A result that is neither of these two logs nothing and leaves the reward pending.
        if (result == sdk::ShowResult::Failed)
            c.engine().log().warn("The ad did not finish due to an error.");
        else if (result == sdk::ShowResult::Finished)
            c.grantIfPending();
    });
}

}  // namespace ads

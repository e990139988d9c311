/*
 * Turns the game's calls on AdMob ad objects into loads and full-screen covers of the shared
 * SimCore, and their outcomes into events. An ad changes state inside core operations and puts its
 * reports into the operation's Outbox. Pending loads and reports hold the ad weakly, so they do
 * not keep it alive; the load of a rewarded interstitial is the exception. Each ad keeps a plain
 * reference to its SimAdMob, which must outlive it.
 */
#include "ads/sdk/sim_admob.hpp"

#include "ads/sdk/sim_creatives.hpp"

#include <atomic>
#include <functional>
#include <type_traits>
#include <utility>

namespace ads::sdk {

namespace {

constexpr std::string_view kAdMob = "admob";
constexpr std::string_view kNotReady = "The ad is not ready to be shown.";
constexpr std::string_view kAnotherAdShowing = "Another ad is showing.";
const Reward kTestReward{"coins", 10.0};
const AdValue kTestAdValue{10'000, "USD"};

// Runs `report` when delivered, if the ad is still held and not destroyed by then: an ad the game
// has destroyed or let go of reports nothing more, not even what happened before.
template <class SimAd, class Report>
void deliverTo(Outbox& out, std::weak_ptr<SimAd> ad, std::string_view kind, Report report) {
    const auto stillHeld = [ad] {
        const auto held = ad.lock();
        return held && !held->destroyed;
    };
    out.deliver({[ad, report = std::move(report)] {
                     // Checked again although stillHeld has passed: in a paced batch all checks
                     // come before the first report, and that report may destroy this ad. `held`
                     // also keeps the ad alive until the report returns.
                     if (const auto held = ad.lock(); held && !held->destroyed) report(*held);
                 },
                 stillHeld, std::string(kAdMob), std::string(kind)});
}

}  // namespace

// The sim's side of one AdMob ad. All but `destroyed` is guarded by the core's lock; deliveries read
// `destroyed` on the worker.
template <class Interface>
struct SimAdMob::Ad : Interface, std::enable_shared_from_this<Ad<Interface>> {
    struct FullScreenReports {
        std::function<void(Ad&)> opened;
        std::function<void(Ad&, const std::string&)> refused;
        std::function<void(Ad&)> closed;
    };

    Ad(SimAdMob& owner, std::string_view kindName) : admob(owner), kind(kindName) {}

    // Under the lock.
    void completeLoad(const LoadFailure& failure) {
        // A failed reload also takes away the readiness of an earlier load, while the old label
        // stays. Only a fill takes a serial from the core.
        loaded = !failure;
        if (!failure) label = testAdLabel(kAdMob, kind, admob.core_.nextSerial());
    }

    // Banner, interstitial and rewarded ad: the outcome comes through onAdLoaded or onAdFailedToLoad.
    void startLoad() {
        admob.core_.operate([this](Outbox& out) {
            if (destroyed) return;
            admob.core_.startLoad(
                kAdMob, kind,
                [weak = this->weak_from_this()](const LoadFailure& failure, Outbox& loadOut) {
                    const auto ad = weak.lock();
                    // Returning false makes the core trace neither "loaded" nor "failed" for this
                    // request.
                    if (!ad || ad->destroyed) return false;
                    ad->completeLoad(failure);
                    // The banner counts as shown from the load's completion, not from when
                    // onAdLoaded reaches the game. A failed load leaves shownBanner_ as it was.
                    if constexpr (std::is_same_v<Interface, BannerView>)
                        if (!failure) ad->admob.shownBanner_ = weak;
                    deliverTo(loadOut, weak, ad->kind, [failure](Ad& held) {
                        if (failure)
                            held.onAdFailedToLoad.emit(*failure);
                        else
                            held.onAdLoaded.emit();
                    });
                    return true;
                },
                out);
        });
    }

    // Interstitial, rewarded and rewarded interstitial ad: a loaded ad covers the game until closed.
    void showFullScreen(FullScreenReports reports) {
        admob.core_.operate([&](Outbox& out) {
            const auto weak = this->weak_from_this();
            // Readiness is tested first, so an unloaded ad is refused as not ready even while
            // another covers the game. A refusal because of another ad leaves `loaded` set, and
            // this one can still be shown later.
            const std::string_view refusal = !loaded                  ? kNotReady
                                             : admob.core_.hasCover() ? kAnotherAdShowing
                                                                      : std::string_view{};
            if (!refusal.empty()) {
                out.trace(kAdMob, kind, "failed");
                deliverTo(out, weak, kind, [refused = reports.refused, message = std::string(refusal)](Ad& ad) {
                    refused(ad, message);
                });
                return;
            }
            // One load serves one show; showing again needs a new load.
            loaded = false;
            // `this` only identifies the cover for destroyAd(). The callback holds the ad weakly:
            // if the game lets go of the ad while it shows, the cover stays until it is ended, and
            // its closing goes unreported.
            admob.core_.cover({std::string(kAdMob), std::string(kind), label, false, this,
                               [weak, kind = kind, closed = reports.closed](bool, Outbox& closeOut) {
                                   deliverTo(closeOut, weak, kind, closed);
                               }},
                              out);
            deliverTo(out, weak, kind, reports.opened);
        });
    }

    // Banner and interstitial.
    void destroyAd() {
        // uncover() takes the ad off the screen without running its closing callback, so no closed
        // event follows, and `destroyed` stops the reports still queued. A banner never covers the
        // game, so for it uncover() changes nothing.
        admob.core_.operate([this](Outbox& out) {
            destroyed = true;
            loaded = false;
            admob.core_.uncover(this, out);
        });
    }

    SimAdMob& admob;
    const std::string_view kind;
    bool loaded = false;
    std::string label;
    std::atomic<bool> destroyed = false;
};

struct SimAdMob::Banner final : Ad<BannerView> {
    using Ad::Ad;
    void load(const AdRequest&) override { startLoad(); }
    void destroy() override { destroyAd(); }
};

struct SimAdMob::Interstitial final : Ad<InterstitialAd> {
    using Ad::Ad;
    void load(const AdRequest&) override { startLoad(); }
    bool isLoaded() const override {
        return admob.core_.read([this] { return loaded; });
    }
    void show() override {
        // A refused show emits nothing to the game; only the trace records it as "failed".
        showFullScreen({[](Ad& ad) { ad.onAdOpening.emit(); }, [](Ad&, const std::string&) {},
                        [](Ad& ad) { ad.onAdClosed.emit(); }});
    }
    void destroy() override { destroyAd(); }
};

struct SimAdMob::Rewarded final : Ad<RewardedAd> {
    using Ad::Ad;
    void load(const AdRequest&) override { startLoad(); }
    void show() override {
        showFullScreen({[](Ad& ad) { ad.onAdOpening.emit(); },
                        [](Ad& ad, const std::string& message) { ad.onAdFailedToShow.emit(message); },
                        [](Ad& ad) {
                            // Both events go out in one report, so onAdClosed follows even if the
                            // reward handler lets go of the ad, which deliverTo() holds until the
                            // report returns.
                            ad.onUserEarnedReward.emit(kTestReward);
                            ad.onAdClosed.emit();
                        }});
    }
};

struct SimAdMob::RewardedInterstitial final : Ad<RewardedInterstitialAd> {
    using Ad::Ad;
    void show(RewardCallback onUserEarnedReward) override {
        showFullScreen({[](Ad& ad) { ad.onAdPresented.emit(); },
                        [](Ad& ad, const std::string& error) { ad.onAdFailedToPresent.emit(error); },
                        [onUserEarnedReward = std::move(onUserEarnedReward)](Ad& ad) {
                            // The paid value, the reward and the dismissal go out in this order in
                            // one report. The reward does not depend on the time shown, since
                            // showFullScreen() ignores the bool given to the closing callback.
                            ad.onPaidEvent.emit(kTestAdValue);
                            if (onUserEarnedReward) onUserEarnedReward(kTestReward);
                            ad.onAdDismissed.emit();
                        }});
    }
};

struct SimAdMob::NativeLoader final : Ad<AdLoader> {
    using Ad::Ad;
    void load(const AdRequest&) override {
        // A loader leaves `loaded` and `label` untouched: each fill makes a new NativeAd, which
        // belongs to its event until a handler keeps it and goes with the event if that is
        // dropped. Once the loader is gone, no ad is made and no serial taken.
        admob.core_.operate([this](Outbox& out) {
            admob.core_.startLoad(
                kAdMob, kind,
                [weak = weak_from_this(), kind = kind, &core = admob.core_](const LoadFailure& failure,
                                                                            Outbox& loadOut) {
                    if (weak.expired()) return false;
                    if (failure)
                        deliverTo(loadOut, weak, kind,
                                  [failure](Ad& loader) { loader.onAdFailedToLoad.emit(*failure); });
                    else
                        deliverTo(loadOut, weak, kind,
                                  [ad = std::make_shared<NativeAd>(testNativeAdContent(core.nextSerial()))](
                                      Ad& loader) { loader.onNativeAdLoaded.emit(ad); });
                    return true;
                },
                out);
        });
    }
};

void SimAdMob::initialize(std::string_view) {}

void SimAdMob::setiOSAppPauseOnBackground(bool) {}

void SimAdMob::setRequestConfiguration(const RequestConfiguration&) {}

std::shared_ptr<BannerView> SimAdMob::createBanner(std::string_view, AdSize, AdPosition) {
    return std::make_shared<Banner>(*this, "banner");
}

std::shared_ptr<InterstitialAd> SimAdMob::createInterstitial(std::string_view) {
    return std::make_shared<Interstitial>(*this, "interstitial");
}

std::shared_ptr<RewardedAd> SimAdMob::createRewarded(std::string_view) {
    return std::make_shared<Rewarded>(*this, "rewarded");
}

void SimAdMob::loadRewardedInterstitial(std::string_view, const AdRequest&, RewardedInterstitialLoadCallback onLoaded) {
    core_.operate([&](Outbox& out) {
        // The sim holds the ad until the load hands it over.
        auto ad = std::make_shared<RewardedInterstitial>(*this, "rewardedInterstitial");
        core_.startLoad(
            kAdMob, ad->kind,
            [ad, onLoaded = std::move(onLoaded)](const LoadFailure& failure, Outbox& loadOut) {
                ad->completeLoad(failure);
                // No `wanted` check is given, so the callback is reported even though nothing but
                // the load holds the ad. On failure it gets a null ad and the reason.
                loadOut.deliver({[ad = failure ? nullptr : ad, error = failure.value_or(""), onLoaded] {
                    if (onLoaded) onLoaded(ad, error);
                }});
                return true;
            },
            out);
    });
}

std::shared_ptr<AdLoader> SimAdMob::createNativeAdLoader(std::string_view) {
    return std::make_shared<NativeLoader>(*this, "native");
}

std::optional<std::string> SimAdMob::bannerLabel() const {
    std::string label;
    if (!bannerLabel(label)) return std::nullopt;
    return label;
}

bool SimAdMob::bannerLabel(std::string& label) const {
    return core_.read([&] {
        // Only the banner loaded last is tracked. If A and then B load and B is destroyed, the
        // result is false even while A is still held. On false, `label` keeps its old text.
        const auto banner = shownBanner_.lock();
        if (!banner || banner->destroyed) return false;
        label.assign(banner->label);
        return true;
    });
}

}  // namespace ads::sdk

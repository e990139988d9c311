#pragma once
// A simulated ad network that stands in for both AdMob and Pellora, always in test mode.
//
// It runs on its own clock: the app calls update() once a frame with platform time, also while a
// full-screen ad covers the game and game time stands still. Loads complete once their latency has
// passed; whether they fill is decided by a generator seeded from the settings.
//
// A full-screen show (interstitial, rewarded, rewarded interstitial, Pellora) covers the screen until
// the player closes it, or until it closes itself after autoCloseSeconds. Closing reports:
//   interstitial          onAdClosed
//   rewarded              onUserEarnedReward (type "coins", amount 10), then onAdClosed
//   rewarded interstitial onPaidEvent, the show's reward callback, then onAdDismissed
//   Pellora               finish(finished) once its 5 s countdown has ended, else finish(skipped)
// A Pellora ad offers its skip button once the countdown has ended; AdMob ads offer a close button.
//
// Events reach the game on the caller's thread, inside update() or the operation, or, with
// deliverOnWorkerThread, on one worker thread in the order they happened: as soon as the worker can,
// or, with pacedHandOvers, at the caller's handOverEvents(), each at a turn drawn from the seed and
// the caller waiting for it, so that a run repeats exactly (see EventDelivery). Each event is
// delivered once, unless its ad was destroyed or let go of by then (traced as "dropped" where that
// is decided on the caller's thread). finishDelivery() and destroying the sim deliver every event
// already due, paced or not, and join the worker; loads still under way and an ad on screen report
// nothing.
// The sim must outlive the ads it made and must not be destroyed from one of its handlers.

#include "ads/sdk/sim_admob.hpp"
#include "ads/sdk/sim_core.hpp"
#include "ads/sdk/sim_pellora.hpp"
#include "ads/sdk/sim_settings.hpp"

namespace ads::sdk {

// The core is a private base so that it exists before the two networks that use it.
class SimNetwork final : private SimCore, public SimAdMob, public SimPellora {
public:
    explicit SimNetwork(const SimSettings& settings = {}, TraceHook trace = {});
    ~SimNetwork() override;

    using SimAdMob::bannerLabel;     // the banner strip at the top, while one shows
    using SimCore::closeFullScreen;  // the player's close
    using SimCore::finishDelivery;   // delivers what is due and stops the worker; see EventDelivery
    using SimCore::fullScreenAd;     // what to draw of it, if one is up
    using SimCore::handOverEvents;   // paced: once a frame, before the game's frame
    using SimCore::isCovering;       // a full-screen ad is up
    using SimCore::skipFullScreen;   // the player's skip, for a Pellora ad: as its close
    using SimCore::update;           // once a frame, with platform time

    using SimAdMob::initialize;
    using SimPellora::initialize;
};

}  // namespace ads::sdk

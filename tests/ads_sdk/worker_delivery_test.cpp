// With worker-thread delivery on. The handlers here write plain, unlocked data on purpose: the sim's own
// synchronisation (joining its worker, disconnect and removeListener waiting for a call under way) is
// all that orders those writes before the test reads them, which ThreadSanitizer checks.

#include "ads/sdk/sim_network.hpp"
#include "loaded_ads.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <algorithm>
#include <set>
#include <string>
#include <thread>
#include <vector>

using namespace ads::sdk;
using namespace ads::sdk::test_support;
using namespace std::chrono_literals;

namespace {

// No latency lets update(0) finish a load, and no automatic closing leaves each ad up until the
// test closes it, so neither depends on how much time passes.
constexpr SimSettings kWorker{.loadLatencySeconds = 0, .deliverOnWorkerThread = true, .autoCloseSeconds = 0};

struct CountingListener final : PelloraListener {
    void onPelloraReady(std::string_view) override { ++notes; }
    void onPelloraError(std::string_view) override { ++notes; }
    void onPelloraStart(std::string_view) override { ++notes; }
    void onPelloraFinish(std::string_view, ShowResult) override { ++notes; }
    // Written on the worker with no lock. The test reads it only once removeListener() has
    // returned or the sim is gone.
    int notes = 0;
};

}  // namespace

TEST(SimWorkerDelivery, EveryEventArrivesOnceFromTheWorkerAndNoneAfterTheSimIsGone) {
    constexpr int kAds = 32;
    std::map<int, std::vector<std::string>> seen;  // per ad, in order
    std::set<std::thread::id> threads;
    // Lives outside the sim's block, so that every ad still exists when the sim delivers its last
    // events on the way out.
    std::vector<std::shared_ptr<InterstitialAd>> ads;
    {
        SimNetwork sim(kWorker);
        for (int i = 0; i < kAds; ++i) {
            auto ad = sim.createInterstitial("interstitial");
            // Holds the ad's number by value, and each handler below takes its own copy of note,
            // since both are gone at the end of the round while the handlers run later.
            const auto note = [&, i](std::string what) {
                seen[i].push_back(std::move(what));
                threads.insert(std::this_thread::get_id());
            };
            ad->onAdLoaded.connect([note] { note("loaded"); });
            ad->onAdOpening.connect([note] { note("opening"); });
            ad->onAdClosed.connect([note] { note("closed"); });
            ad->load(testRequest());
            ads.push_back(std::move(ad));
        }
        sim.update(0);
        for (const auto& ad : ads) {
            ad->show();
            sim.closeFullScreen();
        }
    }  // the last events are still queued here; the sim delivers them before it is gone

    // Reading seen without a lock is allowed from here on, because the end of the block has joined
    // the worker that wrote it.
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(kAds));
    for (const auto& [ad, events] : seen)
        EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opening", "closed"})) << "ad " << ad;
    ASSERT_EQ(threads.size(), 1u);
    EXPECT_NE(*threads.begin(), std::this_thread::get_id());
}

TEST(SimWorkerDelivery, HandlersOnTheWorkerMayCallBackIntoTheSim) {
    constexpr int kRounds = 20;
    std::mutex mutex;
    std::condition_variable delivered;
    int loaded = 0;
    // Declared after the mutex, the condition variable and the count, so the worker is joined
    // before the things its handler uses are destroyed.
    SimNetwork sim(kWorker);
    auto loader = sim.createNativeAdLoader("native");
    // A raw pointer, because a shared one held by the loader's own handler would keep the loader
    // alive for good.
    loader->onNativeAdLoaded.connect([&, raw = loader.get()](const std::shared_ptr<NativeAd>&) {
        sim.isCovering();
        sim.bannerLabel();
        // Covers the count and the reload together: once the test sees a round counted, the next
        // load has already been asked for and the next update can finish it. The test never calls
        // into the sim while holding this mutex, so the load below can't be stuck behind it.
        std::lock_guard lock(mutex);
        // One load from the test and 19 from here make the 20 rounds; the last event asks for no
        // more.
        if (++loaded < kRounds) raw->load(testRequest());
        delivered.notify_all();
    });
    auto banner = sim.createBanner("banner", AdSize::SmartBanner, AdPosition::Top);
    loader->load(testRequest());
    for (int round = 1; round <= kRounds; ++round) {
        banner->load(testRequest());
        sim.update(0.1);
        std::unique_lock lock(mutex);
        // An event that never comes fails the test after 30 seconds instead of leaving it waiting
        // forever.
        ASSERT_TRUE(delivered.wait_for(lock, 30s, [&] { return loaded >= round; })) << "round " << round;
    }
}

TEST(SimWorkerDelivery, ADisconnectedHandlerOrRemovedListenerIsNeverCalledAgain) {
    constexpr std::size_t kAds = 50;
    int handlerCalls = 0;
    int callsBefore = 0;
    int notesBefore = 0;
    CountingListener listener;
    std::vector<std::shared_ptr<InterstitialAd>> ads;
    {
        SimNetwork sim(kWorker);
        sim.addListener(listener);
        sim.initialize("1234567", true);
        std::vector<ConnectionId> connections;
        for (std::size_t i = 0; i < kAds; ++i) {
            ads.push_back(sim.createInterstitial("interstitial"));
            connections.push_back(ads.back()->onAdLoaded.connect([&] { ++handlerCalls; }));
            ads.back()->load(testRequest());
            sim.isReady("placement" + std::to_string(i));
        }
        sim.update(0);  // queues every ad's loaded event and every placement's ready notification

        // The worker may be partway through the queue by now, so some handlers have run and others
        // haven't. Each disconnect waits for a call under way and keeps later ones from starting.
        for (std::size_t i = 0; i < kAds; ++i) ads[i]->onAdLoaded.disconnect(connections[i]);
        sim.removeListener(listener);
        // Anywhere from 0 to 50, depending on how far the worker got, which is why the end
        // compares with this count and not with a fixed number.
        callsBefore = handlerCalls;
        notesBefore = listener.notes;

        // Makes new events after the removal, so the test covers these as well as those already
        // queued. The end of the block then lets the worker finish before the counts are compared.
        for (const auto& ad : ads) ad->load(testRequest());
        sim.show();
        sim.update(0);
        sim.closeFullScreen();
    }
    EXPECT_EQ(handlerCalls, callsBefore);
    EXPECT_EQ(listener.notes, notesBefore);
}

TEST(SimWorkerDelivery, TheTraceStaysOnTheCallersThread) {
    std::set<std::thread::id> threads;
    {
        // The set has no lock: the hook is expected on this thread alone, even while the worker
        // delivers the events being traced.
        SimNetwork sim(kWorker, [&](std::string_view, std::string_view, std::string_view) {
            threads.insert(std::this_thread::get_id());
        });
        sim.initialize("1234567", true);
        auto interstitial = sim.createInterstitial("interstitial");
        interstitial->load(testRequest());
        sim.update(0);
        interstitial->show();
        sim.closeFullScreen();
        sim.show();
        sim.update(1);
    }
    EXPECT_FALSE(threads.empty());
    EXPECT_EQ(threads, std::set<std::thread::id>{std::this_thread::get_id()});
}

namespace {

constexpr int kPacedFrames = 40;

struct PacedRun {
    std::vector<int> lateness;  // for each event, hand-overs after the one that followed it
    std::set<std::thread::id> threads;
    bool reportedBetweenHandOvers = false;
    bool lastReportedAtFinish = false;
};

// One interstitial loads per frame and its loaded event waits for its hand-over; the event of one
// more is still waiting when finishDelivery() comes.
PacedRun pacedRun(std::uint64_t seed) {
    PacedRun run;
    std::vector<int> turns;
    int handOvers = 0;
    SimNetwork sim({.seed = seed,
                    .loadLatencySeconds = 0,
                    .deliverOnWorkerThread = true,
                    .autoCloseSeconds = 0,
                    .pacedHandOvers = true});
    std::vector<std::shared_ptr<InterstitialAd>> ads;
    const auto loadOne = [&] {
        ads.push_back(sim.createInterstitial("interstitial"));
        ads.back()->onAdLoaded.connect([&] {
            // Notes how many hand-overs had been counted when the event came, which later gives
            // its lateness.
            turns.push_back(handOvers);
            run.threads.insert(std::this_thread::get_id());
        });
        ads.back()->load(testRequest());
        const std::size_t reported = turns.size();
        sim.update(0);
        // Stays true once set. The load has finished but nothing has been handed over, so a longer
        // turns here means that an event jumped its hand-over.
        run.reportedBetweenHandOvers |= turns.size() != reported;
    };
    for (int frame = 0; frame < kPacedFrames; ++frame) {
        loadOne();
        ++handOvers;
        sim.handOverEvents();
    }
    for (; turns.size() < kPacedFrames; ++handOvers) sim.handOverEvents();
    // No hand-over follows this load, so its event can come only from finishDelivery().
    loadOne();
    sim.finishDelivery();
    run.lastReportedAtFinish = turns.size() == kPacedFrames + 1;
    // Ad i is followed by hand-over i + 1. For i = 3 that is the fourth, so an event noted at 4 is
    // 0 late and one noted at 5 is 1 late.
    for (int i = 0; i < kPacedFrames; ++i) run.lateness.push_back(turns[static_cast<std::size_t>(i)] - (i + 1));
    return run;
}

}  // namespace

TEST(SimWorkerDelivery, PacedEventsComeFromTheWorkerAtHandOversDrawnFromTheSeed) {
    const PacedRun run = pacedRun(7);
    EXPECT_FALSE(run.reportedBetweenHandOvers);
    EXPECT_TRUE(run.lastReportedAtFinish);
    ASSERT_EQ(run.lateness.size(), static_cast<std::size_t>(kPacedFrames));
    const auto [early, late] = std::ranges::minmax(run.lateness);
    EXPECT_EQ(early, 0);
    // The largest delay has to occur, not merely be respected, so this rests on the seed and on
    // there being enough frames to draw it.
    EXPECT_EQ(late, static_cast<int>(EventDelivery::kMaxLateHandOvers));
    ASSERT_EQ(run.threads.size(), 1u);
    EXPECT_NE(*run.threads.begin(), std::this_thread::get_id());

    EXPECT_EQ(pacedRun(7).lateness, run.lateness);
    // Another seed must give other delays; otherwise the match above would hold even if the seed
    // were ignored.
    EXPECT_NE(pacedRun(8).lateness, run.lateness);
}

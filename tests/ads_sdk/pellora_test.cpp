/*
 * Steps a simulated ad network through time by hand and compares what its listener logs with exact
 * sequences of lines. Tests build a network with start(), initialize it, let loads finish with
 * update(), then show or close ads and read the log. take() empties the log, so a second take()
 * covers only what came after the first. The default placement is asked for under no name and
 * logged as "video"; a named one begins loading when first asked about.
 */
#include "ads/sdk/sim_network.hpp"
#include "event_log.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ads::sdk;
using namespace ads::sdk::test_support;
using Lines = std::vector<std::string>;

namespace {

struct PelloraFixture : ::testing::Test {
    void start(const SimSettings& settings = {}) {
        // emplace() destroys an earlier network before building the new one, so a test may call
        // start() in a loop. The new network knows no listeners, so the listener is added again.
        sim.emplace(settings);
        sim->addListener(listener);
    }

    EventLog log;
    RecordingListener listener{log};
    // Declared last and so destroyed first, while the listener it was given and the log behind
    // that still exist.
    std::optional<SimNetwork> sim;
};

}  // namespace

TEST_F(PelloraFixture, TheDefaultPlacementIsReadyOnceItsFirstLoadHasCome) {
    start();
    EXPECT_FALSE(sim->isReady());
    sim->initialize("1234567", true);
    EXPECT_FALSE(sim->isReady());
    sim->update(0.5);
    EXPECT_TRUE(sim->isReady());
    EXPECT_TRUE(sim->isReady("video"));
    EXPECT_EQ(log.take(), Lines{"pellora ready video"});
}

TEST_F(PelloraFixture, AShowReloadsThePlacementForTheNextShow) {
    // With 0 the ad stays up until something closes it, so no finish line lands among the expected
    // ones.
    start({.autoCloseSeconds = 0});
    sim->initialize("1234567", true);
    sim->update(0.5);
    sim->show();
    EXPECT_FALSE(sim->isReady());
    sim->update(0.5);
    EXPECT_TRUE(sim->isReady()) << "no load after the show";
    EXPECT_EQ(log.take(), (Lines{"pellora ready video", "pellora start video", "pellora ready video"}));
}

TEST_F(PelloraFixture, ShowingTheDefaultPlacementWithNothingReadyReportsFailed) {
    for (const bool initialized : {false, true}) {
        SCOPED_TRACE(initialized ? "no fill" : "not initialised");
        start({.fillRate = 0});
        if (initialized) sim->initialize("1234567", true);
        sim->update(0.5);
        // Drops whatever the update reported, a failed load included, to leave just the show's own
        // line.
        log.take();
        sim->show();
        EXPECT_EQ(log.take(), Lines{"pellora finish video failed"});
        EXPECT_FALSE(sim->isCovering());
    }
}

TEST_F(PelloraFixture, ANamedPlacementLoadsOnceNamedAndShowsNothingUntilReady) {
    start();
    sim->initialize("1234567", true);
    EXPECT_FALSE(sim->isReady("rewardedVideo"));
    // A named placement that isn't ready is refused without a log line, whereas the default one
    // reports a failed finish.
    sim->show("rewardedVideo");
    EXPECT_FALSE(sim->isCovering());
    sim->update(0.5);
    EXPECT_TRUE(sim->isReady("rewardedVideo"));
    sim->show("rewardedVideo");
    sim->closeFullScreen();
    EXPECT_EQ(log.take(), (Lines{"pellora ready video", "pellora ready rewardedVideo", "pellora start rewardedVideo",
                                 "pellora finish rewardedVideo skipped"}));
}

TEST_F(PelloraFixture, ANamedPlacementWithNoFillShowsNothing) {
    start({.fillRate = 0});
    sim->initialize("1234567", true);
    // Called for its side effect: naming the placement starts its load, so the update has
    // something to fail.
    sim->isReady("rewardedVideo");
    sim->update(0.5);
    log.take();
    sim->show("rewardedVideo");
    EXPECT_TRUE(log.take().empty());
    EXPECT_FALSE(sim->isCovering());
}

TEST_F(PelloraFixture, InitialisingTwiceLoadsOnce) {
    start();
    sim->initialize("1234567", true);
    sim->initialize("1234567", true);
    sim->update(0.5);
    EXPECT_EQ(log.take(), Lines{"pellora ready video"});
}

TEST_F(PelloraFixture, ARemovedListenerHearsNothingMore) {
    start();
    sim->removeListener(listener);
    sim->initialize("1234567", true);
    sim->update(0.5);
    sim->show();
    EXPECT_TRUE(log.take().empty());
}

TEST_F(PelloraFixture, AListenerMayRemoveItselfWhileBeingNotified) {
    struct LeavesOnReady final : PelloraListener {
        SimNetwork* sim = nullptr;
        int readyCount = 0;
        void onPelloraReady(std::string_view) override {
            ++readyCount;
            sim->removeListener(*this);
        }
        void onPelloraError(std::string_view) override {}
        void onPelloraStart(std::string_view) override {}
        void onPelloraFinish(std::string_view, ShowResult) override {}
    } leaver;
    start();
    leaver.sim = &*sim;
    sim->addListener(leaver);
    sim->initialize("1234567", true);
    // Gives the update a second ready notification. The log gets both lines while readyCount stops
    // at 1, which shows that the removal counts at once and doesn't upset the other listener.
    sim->isReady("rewardedVideo");
    sim->update(0.5);
    EXPECT_EQ(leaver.readyCount, 1);
    EXPECT_EQ(log.take(), (Lines{"pellora ready video", "pellora ready rewardedVideo"}));
}

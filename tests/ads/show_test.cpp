// The show operations: which network each one shows, what it reloads and what it logs, for every
// state of the AdMob interstitial and the Pellora default placement; the interstitial's show and
// reload cycle on the simulated network.

#include <ostream>
#include <string>
#include <vector>

#include "ads_fixture.hpp"

namespace adstest {
namespace {

using ads::GoogleAdMobController;

// The left list is taken by value, so it can be extended and returned without changing the
// constant it came from. kShowPellora + kReload gives one show line followed by the three reload
// lines.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The 1 in these lines is the interstitial made while booting. The show operations act on that
// one.
const std::vector<std::string> kShowAdMob{"interstitial 1 show"};
const std::vector<std::string> kShowPellora{"pellora show default"};
// The reload destroys the old interstitial before it creates and loads the next one. The journal
// is compared in order, so a controller that created the new one first would fail the cases that
// use this list.
const std::vector<std::string> kReload{"interstitial 1 destroy", "create interstitial 2: interstitial-unit",
                                       "interstitial 2 load: " + kDevices};

// One state of the two networks and what a show operation must do in it. The operation is a member
// function pointer, so one test body serves the four show methods.
struct InterstitialCase {
    const char* name;
    void (GoogleAdMobController::*show)();
    bool admobLoaded;
    bool pelloraReady;
    std::vector<std::string> calls;
    std::vector<engine::LogLine> lines;
    // GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
    // instead of the bytes of the struct.
    friend void PrintTo(const InterstitialCase& c, std::ostream* out) { *out << c.name; }
};

class InterstitialShow : public ControllerTest, public ::testing::WithParamInterface<InterstitialCase> {};

TEST_P(InterstitialShow, ShowsReloadsAndLogsAsItsStateAsks) {
    const InterstitialCase& c = GetParam();
    bootWithFakes();
    // Drops the calls made while booting, so that the journal read below holds only what the show
    // caused.
    journal_.take();
    // The fake exists only once the controller has booted, so its state is set here. at(0) throws
    // if booting created no interstitial.
    admob_.interstitials.at(0)->loaded = c.admobLoaded;
    pellora_.defaultReady = c.pelloraReady;

    (controller().*c.show)();
    frame();

    EXPECT_EQ(journal_.take(), c.calls);
    EXPECT_EQ(newLines(), c.lines);
}

using C = GoogleAdMobController;
// The two flags are admobLoaded and then pelloraReady. In AdMobFirstPelloraReady (false, true)
// Pellora is shown and AdMob is reloaded as well, four calls in all. PelloraFirstPelloraReady has
// the same state but expects no reload, because that operation never gets as far as AdMob.
// AdMobNotLoaded has Pellora ready to prove that ShowInterstitialAd does not fall back on it.
INSTANTIATE_TEST_SUITE_P(
    States, InterstitialShow,
    ::testing::Values(
        InterstitialCase{"AdMobLoaded", &C::ShowInterstitialAd, true, false, kShowAdMob, {}},
        InterstitialCase{"AdMobNotLoaded", &C::ShowInterstitialAd, false, true, kReload, {}},

        InterstitialCase{"AdMobFirstBothReady",
                         &C::ShowAdmobORPelloraInterstitial,
                         true,
                         true,
                         kShowAdMob,
                         {infoLine("interstitial loaded")}},
        InterstitialCase{"AdMobFirstAdMobReady",
                         &C::ShowAdmobORPelloraInterstitial,
                         true,
                         false,
                         kShowAdMob,
                         {infoLine("interstitial loaded")}},
        InterstitialCase{
            "AdMobFirstPelloraReady", &C::ShowAdmobORPelloraInterstitial, false, true, kShowPellora + kReload, {}},
        InterstitialCase{"AdMobFirstNoneReady",
                         &C::ShowAdmobORPelloraInterstitial,
                         false,
                         false,
                         kReload,
                         {infoLine("interstitial not loaded")}},

        InterstitialCase{"PelloraFirstBothReady", &C::ShowPelloraORAdmobInterstitial, true, true, kShowPellora, {}},
        InterstitialCase{"PelloraFirstAdMobReady", &C::ShowPelloraORAdmobInterstitial, true, false, kShowAdMob, {}},
        InterstitialCase{"PelloraFirstPelloraReady", &C::ShowPelloraORAdmobInterstitial, false, true, kShowPellora, {}},
        InterstitialCase{"PelloraFirstNoneReady", &C::ShowPelloraORAdmobInterstitial, false, false, kReload, {}},

        // Pellora's default placement is shown without asking whether it is ready.
        InterstitialCase{"PelloraOnlyReady", &C::ShowPelloraInterstitial, true, true, kShowPellora, {}},
        InterstitialCase{"PelloraOnlyNotReady", &C::ShowPelloraInterstitial, false, false, kShowPellora, {}}),
    byName);

TEST_F(ControllerTest, InterstitialShowsOnceThenTheNextRequestOnlyReloadsAndTheOneAfterShowsAgain) {
    // With autoCloseSeconds at 0 the ad stays up until the test closes it, so the covering checks
    // do not depend on time.
    bootWithSim({.loadLatencySeconds = 0.5, .autoCloseSeconds = 0});
    run(2);
    newLines();
    newSimTrace();

    controller().ShowInterstitialAd();
    EXPECT_EQ(newSimTrace(), (std::vector<std::string>{"admob interstitial show"}));
    EXPECT_TRUE(sim_->isCovering());
    sim_->closeFullScreen();
    frame();
    EXPECT_EQ(newLines(), (std::vector<engine::LogLine>{infoLine("HandleAdOpened event received"),
                                                        infoLine("HandleAdClosed event received")}));
    newSimTrace();

    // The first show used up the loaded ad, so this call finds none and can only ask for another.
    // Nothing covers the game until a later call shows it.
    controller().ShowInterstitialAd();
    EXPECT_EQ(newSimTrace(), (std::vector<std::string>{"admob interstitial request"}));
    EXPECT_FALSE(sim_->isCovering());
    run(2);
    EXPECT_EQ(newLines(), (std::vector<engine::LogLine>{infoLine("HandleAdLoaded event received")}));
    newSimTrace();

    controller().ShowInterstitialAd();
    EXPECT_EQ(newSimTrace(), (std::vector<std::string>{"admob interstitial show"}));
    EXPECT_TRUE(sim_->isCovering());
}

}  // namespace
}  // namespace adstest

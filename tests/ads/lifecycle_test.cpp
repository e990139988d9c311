// The controller's life: its start over both networks, the one banner of the menu, the copy that a
// later scene brings, and its end.

#include <regex>
#include <ostream>
#include <string>
#include <vector>

#include "ads_fixture.hpp"

namespace adstest {
namespace {

using ads::GoogleAdMobController;

// Asks each object of the engine once for the behaviour; a null answer means the object has none
// and is skipped. The pointers own nothing, so they hold only as long as the engine keeps those
// objects.
std::vector<const GoogleAdMobController*> controllersIn(const engine::Engine& engine) {
    std::vector<const GoogleAdMobController*> found;
    for (const auto& object : engine.objects())
        if (const auto* c = object->behaviour<GoogleAdMobController>()) found.push_back(c);
    return found;
}

// Built with no engine, scene or network, so the values seen here come from the class itself. Two
// are checked loosely: the rewarded id only for not being empty, the device id only for its form.
TEST(ControllerSettings, DefaultsWhenTheSceneGivesNone) {
    const GoogleAdMobController c;
    EXPECT_TRUE(c.IsPelloraTestAds);
    EXPECT_EQ(c.PelloraGameId, "1234567");
    EXPECT_FALSE(c.PelloraRewardedId.empty());
    EXPECT_EQ(c.BannerId, "");
    EXPECT_EQ(c.InterstitiaId, "");
    EXPECT_EQ(c.RewardedId, "");
    EXPECT_EQ(c.RewardedInterstitialId, "");
    // regex_match has to cover the whole string, so upper-case digits or text around the id would
    // fail. The digits themselves are left open; only the 8-4-4-4-12 grouping is fixed.
    EXPECT_TRUE(
        std::regex_match(c.TestingDeviceId, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")))
        << c.TestingDeviceId;
    EXPECT_EQ(c.reward, "");
    EXPECT_EQ(c.rewardedInterstitialAd(), nullptr);
}

using ControllerLifecycle = ControllerTest;

TEST_F(ControllerLifecycle, StartSetsUpBothNetworksThenLoadsOneAdOfEachKindWithTheSceneSettings) {
    // Both fakes write into one journal, so the single comparison below also fixes the order
    // between the two networks, not just the order within each.
    bootWithFakes();
    EXPECT_EQ(journal_.take(), (std::vector<std::string>{
                                   "admob pause on background: true",
                                   "pellora add listener",
                                   "pellora initialize: 5023417, real ads",
                                   "admob request configuration: " + kDevices,
                                   "create banner 1: banner-unit, smart banner at the top",
                                   "banner 1 load: " + kDevices,
                                   "create interstitial 1: interstitial-unit",
                                   "interstitial 1 load: " + kDevices,
                                   "create rewarded 1: rewarded-unit",
                                   "rewarded 1 load: " + kDevices,
                                   "load rewarded interstitial: rewarded-interstitial-unit, " + kDevices,
                                   // the menu's own set-up, which starts after the controller here
                                   "banner 1 destroy",
                                   "create banner 2: banner-unit, smart banner at the top",
                                   "banner 2 load: " + kDevices,
                               }));
    EXPECT_EQ(pellora_.listeners, (std::vector<ads::sdk::PelloraListener*>{&controller()}));
    // The fakes finish no load by themselves, so running on without any ad event must write
    // nothing to the log.
    run(1);
    EXPECT_TRUE(newLines().empty());
}

// The menu's set-up and the controller's own start both ask for a banner, in either order.
class MenuBanner : public ControllerTest, public ::testing::WithParamInterface<const char*> {};

// Banner numbers count creations, whoever asks. The expected list is therefore the same for both
// fixtures: request one makes banner 1, request two destroys it and makes banner 2.
TEST_P(MenuBanner, TheSecondRequestDestroysTheFirstBannerAndOneStays) {
    bootWithFakes(GetParam());
    // Only lines that mention a banner are kept, because where the other start-up calls fall among
    // them depends on which side starts first.
    std::vector<std::string> bannerCalls;
    for (const std::string& call : journal_.take())
        if (call.find("banner") != std::string::npos) bannerCalls.push_back(call);
    EXPECT_EQ(bannerCalls, (std::vector<std::string>{
                               "create banner 1: banner-unit, smart banner at the top",
                               "banner 1 load: " + kDevices,
                               "banner 1 destroy",
                               "create banner 2: banner-unit, smart banner at the top",
                               "banner 2 load: " + kDevices,
                           }));
    // An ASSERT, since the next line reads index 1. The fake's list still holds the destroyed
    // banner at index 0, so the controller must be holding the later one.
    ASSERT_EQ(admob_.banners.size(), 2u);
    EXPECT_EQ(controller().bannerView(), admob_.banners[1]);
}

// The parameter is a path, which googletest does not accept in a test name, so the index picks a
// readable word instead: 0 gives ControllerFirst, 1 gives MenuFirst.
INSTANTIATE_TEST_SUITE_P(EitherOrder, MenuBanner, ::testing::Values(TL_ADS_FIXTURES, TL_ADS_FIXTURES "/menu_first"),
                         [](const auto& test) { return test.index == 0 ? "ControllerFirst" : "MenuFirst"; });

// PrintTo is found by googletest through the argument's type, so a failure message shows the
// case's name instead of raw bytes.
struct LaterScene {
    const char* name;
    int scene;
    std::vector<std::string> calls;  // made while the later scene starts
    friend void PrintTo(const LaterScene& c, std::ostream* out) { *out << c.name; }
};

class SecondController : public ControllerTest, public ::testing::WithParamInterface<LaterScene> {};

// The ads and the object id are noted before the scene change and compared afterwards. That shows
// the first controller kept the very same ads, not that it loaded equal ones again.
TEST_P(SecondController, DestroysItsOwnObjectAndTheFirstKeepsItsSettingsAdsAndListener) {
    bootWithFakes();
    GoogleAdMobController& first = controller();
    const engine::ObjectId firstObject = first.object().id();
    const auto banner = first.bannerView();
    const auto interstitial = first.interstitialAd();
    const auto rewarded = first.rewardedAd();
    // Empties the journal of the start-up calls, so the later comparison sees only what the new
    // scene causes.
    journal_.take();

    engine_->loadScene(GetParam().scene);
    frame();

    // Two views of the same rule: the static instance still points to the first controller, and a
    // walk over the engine's objects finds no other one.
    EXPECT_EQ(GoogleAdMobController::Instance(), &first);
    EXPECT_EQ(controllersIn(*engine_), (std::vector<const GoogleAdMobController*>{&first}));
    EXPECT_EQ(first.object().id(), firstObject);
    EXPECT_EQ(first.PelloraGameId, "5023417");
    EXPECT_EQ(first.BannerId, "banner-unit");
    EXPECT_EQ(first.TestingDeviceId, "0b1c2d3e-4f50-4a6b-8c7d-9e0f1a2b3c4d");
    EXPECT_EQ(first.interstitialAd(), interstitial);
    EXPECT_EQ(first.rewardedAd(), rewarded);
    // Holds only for a scene that makes no calls. Back in the menu, banner 2 gives way to banner
    // 3, so the banner noted above can't be the current one there.
    if (GetParam().calls.empty()) {
        EXPECT_EQ(first.bannerView(), banner);
    }
    // No second listener, initialisation or loads, and the copy takes no listener away.
    EXPECT_EQ(journal_.take(), GetParam().calls);
    EXPECT_EQ(pellora_.listeners, (std::vector<ads::sdk::PelloraListener*>{&first}));

    // One reported failure must give exactly one warning line. A second listener would write it
    // twice, and a listener lost with the copy would leave the log empty.
    pellora_.finish("video", ads::sdk::ShowResult::Failed);
    frame();
    EXPECT_EQ(newLines(), (std::vector<engine::LogLine>{warningLine("The ad did not finish due to an error.")}));
}

// Start-up ends with banner 2 in place, as the controller and the menu each ask once. The menu's
// next request therefore destroys 2 and creates 3, while the scene with the copy asks for nothing.
INSTANTIATE_TEST_SUITE_P(Scenes, SecondController,
                         ::testing::Values(LaterScene{"CopyWithOtherSettings", kCopy, {}},
                                           // The menu's set-up asks the surviving controller for its banner.
                                           LaterScene{"BackInTheMenu",
                                                      kMenu,
                                                      {"banner 2 destroy",
                                                       "create banner 3: banner-unit, smart banner at the top",
                                                       "banner 3 load: " + kDevices}}),
                         byName);

// Resetting the engine takes the controller with it, so nothing after that line may use
// controller(). The journal must hold the listener's removal alone: the ads get no destroy call on
// this way out.
TEST_F(ControllerLifecycle, GoingWithItsObjectItLeavesPelloraAndTheInstanceEmpty) {
    bootWithFakes();
    journal_.take();
    engine_.reset();
    EXPECT_EQ(journal_.take(), (std::vector<std::string>{"pellora remove listener"}));
    // The fake's list holds plain pointers; an entry left behind would point to a controller that
    // no longer exists.
    EXPECT_TRUE(pellora_.listeners.empty());
    EXPECT_EQ(GoogleAdMobController::Instance(), nullptr);
}

// Pointers to member functions let one test body serve each kind of ad: destroy and request must
// belong to the same kind, and calls is the whole journal they should produce together.
struct DestroyCase {
    const char* name;
    void (GoogleAdMobController::*destroy)();
    void (GoogleAdMobController::*request)();
    std::vector<std::string> calls;
    friend void PrintTo(const DestroyCase& c, std::ostream* out) { *out << c.name; }
};

class DestroyedAd : public ControllerTest, public ::testing::WithParamInterface<DestroyCase> {};

// Destroy runs twice and the request, which would itself destroy a held ad, comes third. Only the
// first call may reach the network: for the banner that gives "banner 2 destroy", then nothing,
// then the creation of banner 3.
TEST_P(DestroyedAd, IsDestroyedOnceAndTheNextRequestDoesNotDestroyItAgain) {
    bootWithFakes();
    journal_.take();
    GoogleAdMobController& c = controller();
    (c.*GetParam().destroy)();
    (c.*GetParam().destroy)();
    (c.*GetParam().request)();
    EXPECT_EQ(journal_.take(), GetParam().calls);
}

// The numbers differ because start-up makes two banners but only one interstitial, so the next
// ones are banner 3 and interstitial 2.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DestroyedAd,
    ::testing::Values(DestroyCase{"Banner",
                                  &GoogleAdMobController::DestroyBannerAd,
                                  &GoogleAdMobController::RequestBannerAd,
                                  {"banner 2 destroy", "create banner 3: banner-unit, smart banner at the top",
                                   "banner 3 load: " + kDevices}},
                      DestroyCase{"Interstitial",
                                  &GoogleAdMobController::DestroyInterstitialAd,
                                  &GoogleAdMobController::RequestAndLoadInterstitialAd,
                                  {"interstitial 1 destroy", "create interstitial 2: interstitial-unit",
                                   "interstitial 2 load: " + kDevices}}),
    byName);

}  // namespace
}  // namespace adstest

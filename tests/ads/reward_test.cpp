// The pending reward: which show calls set it, which events grant it (only "100 coins", exactly)
// and clear it, and the lines each event writes.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "ads_fixture.hpp"

namespace adstest {
namespace {

using ads::GoogleAdMobController;
using ads::sdk::ShowResult;

// Lines are compared as a whole, kind and text, so the blank at the start belongs to the expected
// text.
const engine::LogLine kGrant = infoLine(" give 100 coins to player");
const engine::LogLine kEarned10Coins = infoLine("HandleRewardedAdRewarded event received for 10 coins");
const engine::LogLine kPaid = infoLine("Rewarded interstitial ad has received a paid event.");
const engine::LogLine kShowFailed = warningLine("The ad did not finish due to an error.");

// Earned comes from a rewarded ad, Paid from a rewarded interstitial, and the other three are
// results that Pellora reports to its listener.
enum class RewardEvent { Earned, Paid, PelloraFinished, PelloraSkipped, PelloraFailed };

// One row of the table: the reward text before the event, the exact log lines the event may write,
// in order, and the reward text left afterwards.
struct RewardCase {
    const char* name;
    std::string pending;
    RewardEvent event;
    std::vector<engine::LogLine> lines;
    std::string pendingAfter;
    friend void PrintTo(const RewardCase& c, std::ostream* out) { *out << c.name; }
};

class Reward : public ControllerTest, public ::testing::WithParamInterface<RewardCase> {
protected:
    // The menu's controller with a rewarded interstitial loaded.
    void SetUp() override {
        bootWithFakes();
        // Start-up has already asked for a rewarded interstitial. Completing that load creates the
        // ad at index 0 that the Paid event is sent from; without it at(0) would throw.
        admob_.completeRewardedInterstitialLoad();
        frame();
        journal_.take();
    }

    // Raises the event on the fakes, just as a network would report it. The handler's effects are
    // checked only after the caller has run a frame.
    void fire(RewardEvent event) {
        switch (event) {
            case RewardEvent::Earned:
                admob_.rewardeds.at(0)->onUserEarnedReward.emit({"coins", 10});
                break;
            case RewardEvent::Paid:
                // The amount and the currency are free to choose: neither appears in the expected
                // line, and only the pending text decides about the grant.
                admob_.rewardedInterstitials.at(0)->onPaidEvent.emit({10'000, "USD"});
                break;
            case RewardEvent::PelloraFinished:
                pellora_.finish("rewardedVideo", ShowResult::Finished);
                break;
            case RewardEvent::PelloraSkipped:
                pellora_.finish("rewardedVideo", ShowResult::Skipped);
                break;
            case RewardEvent::PelloraFailed:
                // Uses the plain "video" placement, so these rows show that a failure writes its
                // warning and keeps the pending reward for a placement other than the rewarded
                // one.
                pellora_.finish("video", ShowResult::Failed);
                break;
        }
    }
};

TEST_P(Reward, EventWritesItsLinesAndLeavesThePendingReward) {
    const RewardCase& c = GetParam();
    // Set directly and not through a show call, so a row can start from any text, an empty one
    // included.
    controller().reward = c.pending;
    fire(c.event);
    frame();
    EXPECT_EQ(newLines(), c.lines);
    EXPECT_EQ(controller().reward, c.pendingAfter);
}

// Granting and clearing are separate. Earned, Paid and Finished empty the pending text whatever it
// was, but grant only on an exact match: "100 Coins" and "100 coins " with a trailing blank are
// cleared without a grant. Skipped and Failed leave it alone, so "100 coins" is still pending
// after them. Where a grant is due, its line comes before the event's own.
INSTANTIATE_TEST_SUITE_P(
    Table, Reward,
    ::testing::Values(RewardCase{"EarnedOn100Coins", "100 coins", RewardEvent::Earned, {kGrant, kEarned10Coins}, ""},
                      RewardCase{"EarnedOnOtherText", "50 coins", RewardEvent::Earned, {kEarned10Coins}, ""},
                      RewardCase{"EarnedOnOtherCase", "100 Coins", RewardEvent::Earned, {kEarned10Coins}, ""},
                      RewardCase{"EarnedWithNonePending", "", RewardEvent::Earned, {kEarned10Coins}, ""},
                      RewardCase{"PaidOn100Coins", "100 coins", RewardEvent::Paid, {kGrant, kPaid}, ""},
                      RewardCase{"PaidOnOtherText", "2 gems", RewardEvent::Paid, {kPaid}, ""},
                      RewardCase{"FinishedOn100Coins", "100 coins", RewardEvent::PelloraFinished, {kGrant}, ""},
                      RewardCase{"FinishedOnTrailingBlank", "100 coins ", RewardEvent::PelloraFinished, {}, ""},
                      RewardCase{"FinishedOnOtherText", "2 gems", RewardEvent::PelloraFinished, {}, ""},
                      RewardCase{"SkippedOn100Coins", "100 coins", RewardEvent::PelloraSkipped, {}, "100 coins"},
                      RewardCase{
                          "FailedOn100Coins", "100 coins", RewardEvent::PelloraFailed, {kShowFailed}, "100 coins"},
                      RewardCase{"FailedOnOtherText", "2 gems", RewardEvent::PelloraFailed, {kShowFailed}, "2 gems"}),
    byName);

// Whole amounts appear without a decimal point and fractions without padding zeros: 10, 2.5 and
// 0.125. No show call has set a reward, so no grant line joins them.
TEST_F(ControllerTest, EarnedAmountIsWrittenAsAGeneralDecimalNumber) {
    bootWithFakes();
    const struct {
        ads::sdk::Reward reward;
        const char* line;
    } cases[] = {
        {{"coins", 10}, "HandleRewardedAdRewarded event received for 10 coins"},
        {{"gems", 2.5}, "HandleRewardedAdRewarded event received for 2.5 gems"},
        {{"coins", 0.125}, "HandleRewardedAdRewarded event received for 0.125 coins"},
    };
    // The same ad reports three times. Since newLines() returns only what was written since the
    // last call, each round must find exactly its own line.
    for (const auto& c : cases) {
        admob_.rewardeds.at(0)->onUserEarnedReward.emit(c.reward);
        frame();
        EXPECT_EQ(newLines(), (std::vector<engine::LogLine>{infoLine(c.line)}));
    }
}

// The two flags prepare the networks, show is the call under test, and the remaining fields are
// the reward text, network calls and log lines expected after it.
struct PendingCase {
    const char* name;
    bool heldRewardedInterstitial;
    bool rewardedPlacementReady;
    std::function<void(GoogleAdMobController&)> show;
    std::string pendingAfter;
    std::vector<std::string> calls;
    std::vector<engine::LogLine> lines;
    friend void PrintTo(const PendingCase& c, std::ostream* out) { *out << c.name; }
};

class PendingReward : public ControllerTest, public ::testing::WithParamInterface<PendingCase> {};

TEST_P(PendingReward, IsSetOnlyByARewardedShowThatReachesAShow) {
    const PendingCase& c = GetParam();
    bootWithFakes();
    // Without this the load begun at start-up stays unanswered and the controller holds no
    // rewarded interstitial. The plain rewarded ad needs no such step, as it is held from the
    // moment it is created.
    if (c.heldRewardedInterstitial) admob_.completeRewardedInterstitialLoad();
    if (c.rewardedPlacementReady) pellora_.readyPlacements.insert("rewardedVideo");
    frame();
    journal_.take();
    // A marker that no show call passes in. Finding it again proves that the reward was left
    // alone, neither set nor cleared.
    controller().reward = "earlier";

    c.show(controller());
    frame();

    EXPECT_EQ(controller().reward, c.pendingAfter);
    EXPECT_EQ(journal_.take(), c.calls);
    EXPECT_EQ(newLines(), c.lines);
}

// Expected after a rewarded interstitial show whether or not an ad was held, since the call asks
// for the next one either way.
const std::string kLoadRewardedInterstitial = "load rewarded interstitial: rewarded-interstitial-unit, " + kDevices;

// The reward changes only where something is really shown. With no rewarded interstitial held the
// text stays "earlier", though a load still starts; with Pellora not ready there is no network
// call at all, only a log line.
INSTANTIATE_TEST_SUITE_P(Shows, PendingReward,
                         ::testing::Values(
                             // No loaded test: a held rewarded ad is shown, and not reloaded.
                             PendingCase{"RewardedHeld",
                                         false,
                                         false,
                                         [](auto& c) { c.ShowRewardedAd("100 coins"); },
                                         "100 coins",
                                         {"rewarded 1 show"},
                                         {}},
                             PendingCase{"RewardedInterstitialHeld",
                                         true,
                                         false,
                                         [](auto& c) { c.ShowRewardedInterstitialAd("100 coins"); },
                                         "100 coins",
                                         {"rewarded interstitial 1 show", kLoadRewardedInterstitial},
                                         {}},
                             PendingCase{"RewardedInterstitialNoneHeld",
                                         false,
                                         false,
                                         [](auto& c) { c.ShowRewardedInterstitialAd("100 coins"); },
                                         "earlier",
                                         {kLoadRewardedInterstitial},
                                         {}},
                             PendingCase{"PelloraRewardedReady",
                                         false,
                                         true,
                                         [](auto& c) { c.ShowPelloraRewarded("100 coins"); },
                                         "100 coins",
                                         {"pellora show rewardedVideo"},
                                         {}},
                             PendingCase{"PelloraRewardedNotReady",
                                         false,
                                         false,
                                         [](auto& c) { c.ShowPelloraRewarded("100 coins"); },
                                         "earlier",
                                         {},
                                         {infoLine("Pellora Rerwarded Ad is not Ready")}}),
                         byName);

// Four loads in turn: the one from start-up fails, the second succeeds, the third fails and the
// fourth succeeds. Each one after the first is started by a show call.
TEST_F(ControllerTest, AFailedRewardedInterstitialLoadIsSilentAndKeepsTheAdHeldBefore) {
    bootWithFakes();
    admob_.completeRewardedInterstitialLoad("No fill");
    frame();
    EXPECT_EQ(controller().rewardedInterstitialAd(), nullptr);
    // Nothing is held yet, so this shows no ad; it is called to start the next load, which the
    // line below completes.
    controller().ShowRewardedInterstitialAd("100 coins");
    admob_.completeRewardedInterstitialLoad();
    frame();
    const auto held = controller().rewardedInterstitialAd();
    // Stops here if nothing is held, as the later comparison with held would prove little if both
    // sides were null.
    ASSERT_EQ(held, admob_.rewardedInterstitials.at(0));

    // Showing does not let go of the ad. The load this starts is the one that fails next, and the
    // ad must survive that too.
    controller().ShowRewardedInterstitialAd("100 coins");
    admob_.completeRewardedInterstitialLoad("No fill");
    frame();
    // Covers everything since start-up: both failures and the two show calls have written no line.
    EXPECT_TRUE(newLines().empty());
    EXPECT_EQ(controller().rewardedInterstitialAd(), held);
    journal_.take();

    // The next show shows the same ad again and starts another load.
    controller().ShowRewardedInterstitialAd("100 coins");
    EXPECT_EQ(journal_.take(), (std::vector<std::string>{"rewarded interstitial 1 show", kLoadRewardedInterstitial}));

    // A load that succeeds replaces it.
    admob_.completeRewardedInterstitialLoad();
    frame();
    // Index 1 although it is the fourth load, because a failed load adds no ad to the fake's list.
    EXPECT_EQ(controller().rewardedInterstitialAd(), admob_.rewardedInterstitials.at(1));
}

}  // namespace
}  // namespace adstest

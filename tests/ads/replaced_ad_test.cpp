// An ad the game replaced reports nothing more: an event of it that has not reached the game by then
// is dropped (and traced "dropped"), whatever thread it comes from. One that reached the game first
// is the game's, and its handler runs even though the ad is gone.

#include <algorithm>
#include <string>
#include <vector>

#include "ads_fixture.hpp"

namespace adstest {
namespace {

const engine::LogLine kLoaded = infoLine("HandleAdLoaded event received");
const engine::LogLine kRewardedLoaded = infoLine("HandleRewardedAdLoaded event received");

struct Case {
    const char* name;
    ads::sdk::SimSettings settings;
    std::vector<engine::LogLine> replacedLoads;  // what the replaced ads' loads write
    std::vector<std::string> dropped;
};
// Named in test listings by what it is, not by its bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class ReplacedAd : public ControllerTest, public ::testing::WithParamInterface<Case> {};

// The loads end in the frame's update; the banner (destroyed first) and the rewarded ad (replaced
// without a destroy call) are replaced before that frame's events are handed to the main loop.
TEST_P(ReplacedAd, ReportsNothingThatHadNotReachedTheGameBeforeItWent) {
    bootWithSim(GetParam().settings);
    sim_->update(0.5);
    controller().RequestBannerAd();
    controller().RequestAndLoadRewardedAd();
    const std::vector<std::string> ended = newSimTrace();
    ASSERT_NE(std::ranges::find(ended, "admob banner loaded"), ended.end());
    ASSERT_NE(std::ranges::find(ended, "admob rewarded loaded"), ended.end());
    run(4);  // every event of the first loads has had its turn; the new ads load

    std::vector<engine::LogLine> expected = GetParam().replacedLoads;
    expected.insert(expected.begin(), kLoaded);  // the interstitial, still held
    expected.insert(expected.end(), {kLoaded, kRewardedLoaded});
    std::vector<engine::LogLine> lines = newLines();
    std::ranges::sort(expected, {}, &engine::LogLine::text);
    std::ranges::sort(lines, {}, &engine::LogLine::text);
    EXPECT_EQ(lines, expected);
    std::vector<std::string> dropped;
    std::ranges::copy_if(newSimTrace(), std::back_inserter(dropped),
                         [](const std::string& line) { return line.ends_with(" dropped"); });
    std::ranges::sort(dropped);
    EXPECT_EQ(dropped, GetParam().dropped);
}

INSTANTIATE_TEST_SUITE_P(
    Delivery, ReplacedAd,
    ::testing::Values(
        Case{"CallersThread", {.loadLatencySeconds = 0.5, .autoCloseSeconds = 0}, {kLoaded, kRewardedLoaded}, {}},
        Case{"PacedWorker",
             {.loadLatencySeconds = 0.5, .deliverOnWorkerThread = true, .autoCloseSeconds = 0, .pacedHandOvers = true},
             {},
             {"admob banner dropped", "admob rewarded dropped"}}),
    byName);

}  // namespace
}  // namespace adstest

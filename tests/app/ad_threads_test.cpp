// Headless runs with the ad networks reporting from their worker thread: a run repeats exactly from
// its seed, and no ad event is lost at the end of a run.

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "support/headless_game.hpp"

namespace {

using testsupport::TempDir;

std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

app::Options threadedRun(const TempDir& dir, double seconds) {
    app::Options o = testsupport::headlessOptions(dir);
    o.autoplay = true;
    o.seed = 11;
    o.adThreads = true;
    o.adFill = 0.5;
    o.seconds = seconds;
    o.log = (dir / "run.log").string();
    return o;
}

// The trace's ad events against the log lines their handlers write, for the banner and the
// interstitial (which share their handlers) and the rewarded ad: each event has its line, unless
// it was dropped because its ad went first.
void expectEveryAdEventLogged(const testsupport::Trace& trace) {
    const auto events = [&](const std::vector<const char*>& kinds, const std::vector<const char*>& whats) {
        std::size_t n = 0;
        for (const char* kind : kinds)
            for (const char* what : whats) n += trace.all("ad", {{"kind", kind}, {"what", what}}).size();
        return n;
    };
    const auto lines = [&](const std::vector<std::string_view>& starts) {
        std::size_t n = 0;
        for (const auto& event : trace.all("log"))
            for (const auto start : starts) n += event["text"].get<std::string>().starts_with(start);
        return n;
    };
    EXPECT_EQ(lines({"HandleAdLoaded", "HandleFailedToReceiveAd", "HandleAdOpened", "HandleAdClosed"}),
              events({"banner", "interstitial"}, {"loaded", "failed", "show", "close"}) -
                  events({"banner", "interstitial"}, {"dropped"}));
    EXPECT_EQ(lines({"HandleRewardedAdLoaded", "HandleRewardedAdFailedToLoad"}),
              events({"rewarded"}, {"loaded", "failed"}) - events({"rewarded"}, {"dropped"}));
}

TEST(AdThreads, TwoRunsFromOneSeedWriteTheSameTraceAndLog) {
    TempDir first, second;
    const auto a = testsupport::runHeadless(threadedRun(first, 120));
    const auto b = testsupport::runHeadless(threadedRun(second, 120));
    ASSERT_EQ(a.exitCode, 0);
    ASSERT_EQ(b.exitCode, 0);
    EXPECT_GE(a.trace.all("log").size(), 5u);  // the ads did report, through their handlers
    expectEveryAdEventLogged(a.trace);
    EXPECT_EQ(contents(first / "trace.jsonl"), contents(second / "trace.jsonl"));
    EXPECT_EQ(contents(first / "run.log"), contents(second / "run.log"));
}

// Runs that end on each frame around the menu's first loads, so that some end while their events are
// still on their way; every loaded ad's line is in the log all the same.
TEST(AdThreads, EventsStillOnTheirWayWhenARunEndsReachTheirHandlers) {
    for (const bool threads : {false, true})
        for (int frame = 26; frame <= 34; ++frame) {
            SCOPED_TRACE((threads ? "worker, frame " : "caller, frame ") + std::to_string(frame));
            TempDir dir;
            app::Options o = threadedRun(dir, frame / 60.0);
            o.adThreads = threads;
            o.adFill = 1;
            const auto run = testsupport::runHeadless(o);
            ASSERT_EQ(run.exitCode, 0);
            expectEveryAdEventLogged(run.trace);
        }
}

}  // namespace

// The game log over a long run: every line reaches the output and the observer, while the log
// keeps only its latest lines.

#include <algorithm>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/log.hpp"

namespace {

TEST(Log, KeepsABoundedHistoryAndPassesOnEveryLine) {
    engine::Log log;
    std::ostringstream out;
    log.setOutput(&out);
    std::uint64_t observed = 0;
    log.setObserver([&](const engine::LogLine&) { ++observed; });
    const std::size_t total = 3 * engine::Log::kLogHistory + 7;
    for (std::size_t i = 0; i < total; ++i) log.info("line " + std::to_string(i));
    log.warn("last");

    EXPECT_EQ(log.written(), total + 1);
    EXPECT_EQ(observed, total + 1);
    ASSERT_EQ(log.lines().size(), engine::Log::kLogHistory);
    EXPECT_EQ(log.lines().front().text, "line " + std::to_string(total + 1 - engine::Log::kLogHistory));
    EXPECT_EQ(log.lines().back(), (engine::LogLine{engine::LogLevel::Warning, "last"}));
    const std::string text = out.str();
    EXPECT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')), total + 1);
    EXPECT_TRUE(text.starts_with("line 0\nline 1\n"));
    EXPECT_TRUE(text.ends_with("line " + std::to_string(total - 1) + "\nlast\n"));
}

}  // namespace

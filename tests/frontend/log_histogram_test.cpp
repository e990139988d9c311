/*
 * Compares the percentiles a LogHistogram reads back with those taken from the sorted values, over
 * data sets of very different scale. Each set goes value by value into a fresh histogram; five
 * shares from 0 to 1 must then agree within one percent, while the count and the maximum must
 * match exactly.
 */
#include "frontend/log_histogram.hpp"

#include <algorithm>
#include <cmath>
#include <random>

#include <gtest/gtest.h>

namespace frontend {
namespace {

// Nearest rank, as LogHistogram reads it back.
double exactPercentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    // Rounds to the nearest index: share 0.5 of 4 values gives 0.5 * 3 + 0.5 = 2, the third
    // smallest. The list must not be empty, since size() - 1 would wrap around.
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5)];
}

struct Case {
    const char* name;
    std::vector<double> values;
};

std::vector<Case> cases() {
    std::mt19937 random(7);
    std::vector<Case> all;
    Case steady{"a steady 60 Hz window with a hitch in a hundred", {}};
    // One frame in 100 is the hitch, so share 0.99 of 10,000 lands on index 9899, the last of the
    // plain frames; 41.3 shows only at share 1 and in the maximum.
    for (int i = 0; i < 10'000; ++i) steady.values.push_back(i % 100 == 99 ? 41.3 : 16.667 + (i % 7) * 0.01);
    all.push_back(steady);
    Case spread{"lognormal frame times", {}};
    std::lognormal_distribution<double> lognormal(1, 0.8);
    for (int i = 0; i < 50'000; ++i) spread.values.push_back(lognormal(random));
    all.push_back(spread);
    Case headless{"headless frames under a microsecond", {}};
    std::uniform_real_distribution<double> tiny(2e-4, 9e-4);
    for (int i = 0; i < 20'000; ++i) headless.values.push_back(tiny(random));
    all.push_back(headless);
    Case counts{"allocations per frame, mostly none", {}};
    for (int i = 0; i < 1'000; ++i) counts.values.push_back(i % 50 == 0 ? 120 : i % 3 == 0 ? 3 : 0);
    all.push_back(counts);
    all.push_back({"one value", {7.25}});
    all.push_back({"a week-long frame among short ones", {1, 2, 3, 6.048e8}});
    return all;
}

TEST(LogHistogram, PercentilesAreWithinOnePercentOfTheExactOnesAndTheMaxIsExact) {
    for (const Case& c : cases()) {
        LogHistogram h;
        for (double v : c.values) h.add(v);
        EXPECT_EQ(h.count(), c.values.size()) << c.name;
        EXPECT_EQ(h.max(), *std::max_element(c.values.begin(), c.values.end())) << c.name;
        for (double share : {0.0, 0.5, 0.9, 0.99, 1.0}) {
            const double exact = exactPercentile(c.values, share);
            // The tolerance shrinks with the exact value: the median of the allocation counts is
            // 0, so it has to read back as exactly 0.
            EXPECT_NEAR(h.percentile(share), exact, exact * 0.01) << c.name << ", at " << share;
        }
    }
}

TEST(LogHistogram, AnEmptyOneReadsZero) {
    const LogHistogram h;
    EXPECT_EQ(h.percentile(0.5), 0);
    EXPECT_EQ(h.max(), 0);
    EXPECT_EQ(h.mean(), 0);
}

}  // namespace
}  // namespace frontend

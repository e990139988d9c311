// The seeded draws must give the same numbers with every standard library and compiler: the
// expected values here were worked out apart from this code, from the generator's raw output
// alone, so a draw that leans on a library's own algorithm fails them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "engine/random.hpp"

namespace {

constexpr std::uint64_t kSeed = 7;

TEST(Random, DrawsForASeedAreFixed) {
    engine::Random dice(kSeed);
    std::vector<std::uint64_t> rolls;
    for (int i = 0; i < 12; ++i) rolls.push_back(dice.below(6));
    EXPECT_EQ(rolls, (std::vector<std::uint64_t>{3, 0, 0, 0, 1, 0, 3, 4, 3, 2, 4, 3}));

    engine::Random coin(kSeed);
    std::vector<bool> heads;
    for (int i = 0; i < 16; ++i) heads.push_back(coin.chance(0.4));
    EXPECT_EQ(heads, (std::vector<bool>{0, 0, 1, 0, 1, 1, 0, 0, 1, 0, 0, 0, 1, 1, 0, 1}));

    engine::Random values(kSeed);
    for (const float expected : {0.7543853521347046f, 0.9493012428283691f, 0.11741424351930618f, 0.8919132351875305f})
        EXPECT_EQ(values.value(), expected);
}

// Just above 2^63 nearly half the raw outputs would make the low numbers twice as likely: those
// are drawn again (the third and the fifth and sixth outputs of this seed are such), never folded
// in by the modulo.
TEST(Random, BelowDrawsAgainRatherThanFavourLowNumbers) {
    constexpr std::uint64_t n = (std::uint64_t{1} << 63) + 1;
    engine::Random random(kSeed);
    std::vector<std::uint64_t> drawn;
    for (int i = 0; i < 6; ++i) drawn.push_back(random.below(n));
    EXPECT_EQ(drawn, (std::vector<std::uint64_t>{4692580601820535206u, 8288144301770457441u, 7229522069929557237u,
                                                 6133966320490684800u, 7391803606906455109u, 4019650396926626531u}));
}

TEST(Random, BelowStaysUnderNAndReachesEveryNumber) {
    engine::Random random(kSeed);
    for (const std::size_t n : {1u, 2u, 3u, 6u, 7u, 1000u}) {
        std::vector<int> hits(n);
        for (std::size_t i = 0; i < 200 * n; ++i) {
            const auto x = static_cast<std::size_t>(random.below(n));
            ASSERT_LT(x, n);
            ++hits[x];
        }
        for (std::size_t x = 0; x < n; ++x) EXPECT_GT(hits[x], 0) << x << " of " << n;
    }
}

TEST(Random, ChanceIsSureAtOneAndNeverAtZero) {
    engine::Random random(kSeed);
    int often = 0;
    for (int i = 0; i < 10000; ++i) {
        EXPECT_FALSE(random.chance(0));
        EXPECT_FALSE(random.chance(-1));
        EXPECT_TRUE(random.chance(1));
        EXPECT_TRUE(random.chance(2));
        often += random.chance(0.25) ? 1 : 0;
    }
    EXPECT_NEAR(often, 2500, 150);
}

TEST(Random, RangeKeepsWithinItsEnds) {
    engine::Random random(kSeed);
    for (int i = 0; i < 10000; ++i) {
        const float x = random.range(0.35f, 0.6f);
        ASSERT_GE(x, 0.35f);
        ASSERT_LE(x, 0.6f);
    }
    EXPECT_EQ(random.range(2.5f, 2.5f), 2.5f);
}

// The autoplay peeks at a draw through a copy, which must leave the original's sequence as it was.
TEST(Random, ACopyRepeatsTheDrawsToComeAndLeavesTheOriginalAlone) {
    engine::Random original(kSeed);
    original.below(6);
    engine::Random peek = original;
    std::array<std::uint64_t, 8> seen{}, again{};
    for (auto& x : seen) x = peek.below(1000);
    for (auto& x : again) x = original.below(1000);
    EXPECT_EQ(seen, again);
}

// Every draw takes the same share of the sequence whatever its arguments, so that a choice among
// one, or a sure chance, leaves the draws after it where they would be.
TEST(Random, EachDrawTakesOneOutputWhenNothingIsDrawnAgain) {
    engine::Random plain(kSeed), mixed(kSeed);
    for (int i = 0; i < 3; ++i) plain.value();
    EXPECT_EQ(mixed.below(1), 0u);
    EXPECT_TRUE(mixed.chance(1));
    EXPECT_FALSE(mixed.chance(0));
    EXPECT_EQ(mixed.value(), plain.value());
}

}  // namespace

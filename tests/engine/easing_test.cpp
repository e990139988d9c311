// Easing values at fixed points, worked out from Penner's equations: back with s = 1.70158,
// elastic with period 0.3 and amplitude 1, expo exact at 1, the standard bounce.

#include <array>

#include <gtest/gtest.h>

#include "engine/easing.hpp"

namespace {

using engine::Ease;

// Each row holds what one curve must give. The values line up by index with kPoints, so a new
// sample point needs an entry in both places. The name serves twice: as the label of a failed
// check and as the text that the name functions must give and accept.
struct EaseCase {
    Ease kind;
    const char* name;
    std::array<float, 6> values;  // at 0, 0.1, 0.25, 0.5, 0.75, 1
};

constexpr std::array<float, 6> kPoints{0, 0.1f, 0.25f, 0.5f, 0.75f, 1};

const EaseCase kEaseCases[] = {
    {Ease::Linear, "linear", {0, 0.1f, 0.25f, 0.5f, 0.75f, 1}},
    {Ease::OutBounce, "easeOutBounce", {0, 0.075625f, 0.4726562f, 0.765625f, 0.9726562f, 1}},
    {Ease::OutBack, "easeOutBack", {0, 0.408828f, 0.8174097f, 1.0876975f, 1.0641366f, 1}},
    {Ease::InBack, "easeInBack", {0, -0.0143142f, -0.0641366f, -0.0876975f, 0.1825903f, 1}},
    {Ease::OutSine, "easeOutSine", {0, 0.1564345f, 0.3826834f, 0.7071068f, 0.9238795f, 1}},
    {Ease::OutElastic, "easeOutElastic", {0, 1.25f, 0.9116117f, 1.015625f, 1.0055243f, 1}},
    {Ease::OutExpo, "easeOutExpo", {0, 0.5f, 0.8232233f, 0.96875f, 0.9944757f, 1}},
};

TEST(Easing, ValuesAtFixedPoints) {
    // For example, the bounce at 0.1 is 7.5625 times 0.01, or 0.075625. The tolerance leaves room
    // for float rounding only.
    for (const EaseCase& c : kEaseCases)
        for (std::size_t i = 0; i < kPoints.size(); ++i)
            EXPECT_NEAR(engine::ease(c.kind, kPoints[i]), c.values[i], 2e-6) << c.name << " at " << kPoints[i];
}

TEST(Easing, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
    for (const EaseCase& c : kEaseCases) {
        // Both ends are compared without a tolerance: a curve ending at 0.999999 would pass the
        // test above but fails here.
        EXPECT_EQ(engine::ease(c.kind, 0), 0.0f) << c.name;
        EXPECT_EQ(engine::ease(c.kind, 1), 1.0f) << c.name;
    }
}

TEST(Easing, NamesRoundTrip) {
    for (const EaseCase& c : kEaseCases) {
        EXPECT_EQ(engine::easeName(c.kind), c.name);
        Ease parsed = Ease::Linear;
        ASSERT_TRUE(engine::easeFromName(c.name, parsed)) << c.name;
        EXPECT_EQ(parsed, c.kind);
    }
    // The starting value differs from Linear, so a failed lookup that reset its output to Linear
    // would show.
    Ease untouched = Ease::OutSine;
    EXPECT_FALSE(engine::easeFromName("easeInOutQuad", untouched));
    EXPECT_EQ(untouched, Ease::OutSine);
}

}  // namespace

// A steady headless frame allocates nothing: a station waiting for the player with its hints and
// ambient tweens looping, and the particle bursts of a celebration while they fly. Every
// allocation of the process is counted, so this test has a binary of its own.

#include <gtest/gtest.h>

#include "app/counting_new.hpp"
#include "flow/scene_table.hpp"
#include "support/headless_game.hpp"

namespace {

using flow::scenes::kFrameStation, flow::scenes::kBodyParts, flow::scenes::kFrontParts, flow::scenes::kPaintShop;

// Allocations made by `frames` frames of the game.
std::uint64_t allocationsOver(testsupport::HeadlessGame& game, int frames) {
    const std::uint64_t before = app::newAllocations();
    for (int i = 0; i < frames; ++i) game.frame();
    return app::newAllocations() - before;
}

struct Steady {
    const char* what;
    int scene;
    double settle;       // game seconds until nothing but the steady motion is left
    double celebrateAt;  // plays the celebration's bursts then, or never (< 0)
};
// Named in test listings by what it is, not by its bytes.
void PrintTo(const Steady& c, std::ostream* out) { *out << c.what; }

class SteadyFrame : public ::testing::TestWithParam<Steady> {};

TEST_P(SteadyFrame, AllocatesNothing) {
    const Steady& c = GetParam();
    testsupport::TempDir dir;
    app::Options options = testsupport::headlessOptions(dir);
    options.trace.clear();  // events built for a trace that is off would allocate
    options.ads = "off";
    options.scene = c.scene;
    testsupport::HeadlessGame game(options);
    game.runUntil(c.settle);
    if (c.celebrateAt >= 0) {
        for (const char* burst : {"1", "2", "3", "4", "5"}) game.engine().find(burst).playParticles();
        game.runFor(0.05);  // the first bursts size the particle stores
    }
    EXPECT_EQ(allocationsOver(game, 30), 0u) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Scenes, SteadyFrame,
                         ::testing::Values(Steady{"the frame station idling", kFrameStation, 1, -1},
                                           Steady{"the frame station celebrating", kFrameStation, 1, 1},
                                           Steady{"the body-parts station waiting", kBodyParts, 12, -1},
                                           Steady{"the front-parts station waiting", kFrontParts, 12, -1},
                                           Steady{"the paint shop waiting", kPaintShop, 8, -1}));

}  // namespace

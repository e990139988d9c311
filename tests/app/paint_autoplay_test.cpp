// The autoplay in the paint shop, as `tinkerlane --headless --autoplay --seed N --scene 6
// --exit-on-scene 7` plays it: every colour it picks is sprayed on with a press of the pipe
// before anything else, and next is tapped only once it has sprung in.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "flow/scene_table.hpp"
#include "support/headless_game.hpp"

namespace {

struct SeedCase {
    std::uint64_t seed;
    std::size_t colours;  // this seed paints twice
};

TEST(PaintAutoplayTest, EachPickedColourIsSprayedBeforeTheNextChoiceAndNextComesLast) {
    for (const SeedCase c : {SeedCase{1, 2}, SeedCase{2, 1}}) {
        SCOPED_TRACE("seed " + std::to_string(c.seed));
        testsupport::TempDir dir;
        app::Options options = testsupport::headlessOptions(dir);
        options.autoplay = true;
        options.seed = c.seed;
        options.scene = flow::scenes::kPaintShop;
        options.exitOnScene = flow::scenes::kDelivery;
        options.seconds = 60;
        const testsupport::HeadlessRun run = testsupport::runHeadless(options);
        EXPECT_EQ(run.exitCode, 0);

        std::vector<std::string> steps;  // the player's: colour taps, presses, next
        for (const auto& call : run.trace.all("call", {{"object", "Paint"}})) {
            const std::string method = call["method"];
            if (call["via"] == "tap" || method == "pipeAction") steps.push_back(method);
        }
        ASSERT_EQ(steps.size(), 2 * c.colours + 1);
        for (std::size_t i = 0; i < c.colours; ++i) {
            EXPECT_TRUE(steps[2 * i].starts_with("color")) << steps[2 * i];
            EXPECT_EQ(steps[2 * i + 1], "pipeAction");
        }
        EXPECT_EQ(steps.back(), "next");
        const auto option = run.trace.times("call", {{"method", "option"}});
        const auto next = run.trace.times("call", {{"method", "next"}});
        ASSERT_EQ(option.size(), c.colours);
        EXPECT_GT(next.at(0), option.back() + 1);  // the button has sprung in and stands still
    }
}

}  // namespace

/*
 * Drives a worker that rasterises art on threads of its own, through ask, take and withdraw, and
 * checks what comes back and in which order. Each test asks for paths at given sizes, then takes
 * until an empty result says nothing is left. Withdrawing claims one request early, as a finished
 * raster or as nothing, and it must then be missing from later takes. Thread timing varies, so the
 * checks are limited to what holds at any timing.
 */
#include "frontend/raster_worker.hpp"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "fixture_scene.hpp"

namespace frontend {
namespace {

const std::string kArt = frontend_test::kFixtureContent + "/art/";
// A ceiling for one take, generous so that a slow machine does not fail the tests; each call of
// later() starts it afresh.
constexpr auto kLongEnough = std::chrono::seconds(60);

std::chrono::steady_clock::time_point later() { return std::chrono::steady_clock::now() + kLongEnough; }

TEST(RasterWorker, RastersComeBackInTheOrderAskedAsTheyAreDrawnAtOnce) {
    RasterWorker worker;
    EXPECT_FALSE(worker.take(later())) << "nothing asked for: no wait";
    const std::vector<std::pair<std::string, RasterSize>> asked{
        {kArt + "red.svg", {30, 20}}, {kArt + "faint_green.svg", {8, 8}}, {kArt + "broken.svg", {10, 10}}};
    for (const auto& [path, size] : asked) worker.ask(path, size);
    for (const auto& [path, size] : asked) {
        const auto done = worker.take(later());
        ASSERT_TRUE(done);
        EXPECT_EQ(done->path, path);
        EXPECT_EQ(done->size, size);
        const Raster atOnce = rasteriseSvg(path, size.width, size.height);
        // A raster with no image must come back in its turn too. A mismatch stops the test here,
        // as the next lines read the worker's image whenever the direct one exists.
        ASSERT_EQ(done->raster.image.has_value(), atOnce.image.has_value()) << path;
        if (atOnce.image)
            EXPECT_EQ(done->raster.image->pixels, atOnce.image->pixels) << path;
        else
            EXPECT_FALSE(done->raster.error.empty()) << path;
    }
    EXPECT_FALSE(worker.take(later()));
}

TEST(RasterWorker, ArtWantedSoonGoesBeforeArtAskedForLater) {
    RasterWorker worker;
    worker.ask(kArt + "red.svg", {200, 200});
    worker.ask(kArt + "blue.svg", {200, 200});
    worker.ask(kArt + "wide.svg", {40, 10}, true);
    worker.ask(kArt + "top_half.svg", {20, 20}, true);
    std::vector<std::string> came;
    while (auto done = worker.take(later())) came.push_back(done->path);
    ASSERT_EQ(came.size(), 4u);
    // Gives the place in the order of arrival: if red, wide, top_half, blue came, the last three
    // are at 1, 2 and 3.
    const auto at = [&](const char* file) { return std::find(came.begin(), came.end(), kArt + file) - came.begin(); };
    EXPECT_LT(at("wide.svg"), at("top_half.svg")) << "in the order asked";
    EXPECT_LT(at("top_half.svg"), at("blue.svg")) << "before all not yet started (red may be)";
}

// However far the worker has gone, a raster wanted at once is had once: handed over, or taken
// back to be drawn by the one who wants it; either way it never comes back later.
TEST(RasterWorker, ARasterWantedAtOnceIsHandedOverOrTakenBackAndNeverComesBackLater) {
    // Repeated because timing decides how far blue has got when it is withdrawn.
    for (int round = 0; round < 20; ++round) {
        RasterWorker worker;
        worker.ask(kArt + "red.svg", {64, 64});
        worker.ask(kArt + "blue.svg", {64, 64});
        worker.ask(kArt + "wide.svg", {40, 10});
        const std::optional<Raster> blue = worker.withdraw(kArt + "blue.svg", {64, 64});
        if (blue) {
            ASSERT_TRUE(blue->image);
            EXPECT_EQ(blue->image->pixels[0], 0xff0000ffu);
        }
        EXPECT_FALSE(worker.withdraw(kArt + "blue.svg", {64, 64})) << "had once";
        // Size is part of what names a request, so this must leave the 64 by 64 red for the takes
        // below.
        EXPECT_FALSE(worker.withdraw(kArt + "red.svg", {32, 32})) << "never asked for at that size";
        std::vector<std::string> came;
        while (auto done = worker.take(later())) came.push_back(done->path);
        EXPECT_EQ(came, (std::vector<std::string>{kArt + "red.svg", kArt + "wide.svg"})) << "round " << round;
    }
}

TEST(RasterWorker, SeveralThreadsBringEveryRasterBackOnce) {
    RasterWorker worker(3);
    const std::vector<std::string> files{"red.svg", "blue.svg", "wide.svg", "top_half.svg", "faint_green.svg"};
    bool soon = false;
    // The flag flips before each ask: red, wide and faint_green are wanted soon, the other two are
    // not.
    for (const std::string& file : files) worker.ask(kArt + file, {48, 48}, soon = !soon);
    worker.withdraw(kArt + "wide.svg", {48, 48});  // handed over or taken back: either way had here
    std::vector<std::string> came;
    while (auto done = worker.take(later())) came.push_back(done->path.substr(kArt.size()));
    // Three threads may finish in any order, so the names are sorted; a raster brought twice would
    // still show as an extra entry.
    std::sort(came.begin(), came.end());
    EXPECT_EQ(came, (std::vector<std::string>{"blue.svg", "faint_green.svg", "red.svg", "top_half.svg"}));
}

}  // namespace
}  // namespace frontend

// The headless runner leaves particle motion undone until a screenshot needs it: its pictures of
// a celebration are, byte for byte, those of a run that moved every particle on every frame.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "flow/scene_table.hpp"
#include "support/headless_game.hpp"

namespace {

namespace fs = std::filesystem;

using flow::scenes::kFrameStation;
constexpr double kCelebration = 21.95;  // seed 1 from the frame station: the frame is made and cheered
constexpr double kShots[] = {kCelebration + 0.6, kCelebration + 1.5};

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

app::Options celebration(const testsupport::TempDir& dir, const std::string& run) {
    app::Options options = testsupport::headlessOptions(dir);
    options.autoplay = true;
    options.seed = 1;
    options.scene = kFrameStation;
    options.seconds = kShots[1] + 0.1;
    for (double t : kShots) options.screenshots.push_back({t, (dir / (run + std::to_string(t) + ".png")).string()});
    return options;
}

TEST(ParticlePictures, ACelebrationLooksAsIfEveryParticleMovedOnEveryFrame) {
    testsupport::TempDir dir;
    const app::Options deferred = celebration(dir, "deferred"), eager = celebration(dir, "eager");
    const testsupport::HeadlessRun run = testsupport::runHeadless(deferred);
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_TRUE(run.trace.first("particles.play", {{"object", "1"}})) << "the celebration came";
    testsupport::HeadlessGame steppedHere(eager);  // frame by frame, with nothing deferred
    steppedHere.runUntil(kShots[1] + 0.05);
    for (std::size_t i = 0; i < deferred.screenshots.size(); ++i) {
        const std::string a = bytesOf(deferred.screenshots[i].path), b = bytesOf(eager.screenshots[i].path);
        ASSERT_FALSE(a.empty());
        EXPECT_TRUE(a == b) << "the picture at " << deferred.screenshots[i].t << " s differs";
    }
}

}  // namespace

// The welding station (scene 5) run headless from its own start, as `--scene 5` runs it: a show
// without input whose one routine welds twice and loads the paint shop at 20 s.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "flow/scene_table.hpp"
#include "support/headless_game.hpp"

namespace {

using engine::GameObject;
using testsupport::HeadlessGame;
using testsupport::Trace;

// Half of this step is the tolerance in expectAt: about 0.0083 s, so an event that comes one whole
// frame (0.0167 s) early or late fails.
constexpr double kFrame = 1.0 / 60;

// Looks at x and y only and leaves z out. The comparisons are strict, so a point exactly on an
// edge counts as outside.
bool inside(const engine::Bounds& b, engine::Vec3 p) {
    return p.x > b.min.x && p.x < b.max.x && p.y > b.min.y && p.y < b.max.y;
}

class WeldingStationTest : public ::testing::Test {
protected:
    WeldingStationTest() : game_(options()) {}

    // Runs in the constructor's initialiser list, before game_ exists, so it may read dir_ but
    // must not touch game_.
    app::Options options() const {
        app::Options o = testsupport::headlessOptions(dir_);
        o.scene = flow::scenes::kWelding;
        return o;
    }
    GameObject& object(const char* name) { return game_.engine().find(name); }
    // The sparks of `system` fly from the car.
    void expectOnTheCar(const char* system) {
        // Tests where the spark system itself stands, not each spark. The check below needs live
        // sparks at this moment, so call this only in mid-weld: 5 s lies within 3 to 7, and 15.5 s
        // within 13.5 to 17.5.
        EXPECT_TRUE(inside(object("car").rendererBounds(), object(system).position())) << system;
        EXPECT_FALSE(object(system).particles->particles.empty()) << system << " sparks fly";
    }

    // Must stay declared before game_: members are built in this order, and options() hands this
    // directory to the game. They are destroyed in reverse, so the game goes first.
    testsupport::TempDir dir_;
    HeadlessGame game_;
};

// Each wait resumes on the first frame at or after its end; here every wait ends on a frame.
void expectAt(const std::vector<double>& times, const std::vector<double>& expected, const std::string& what) {
    // A wrong count returns from this helper only, which keeps the loop from indexing past the
    // shorter list; the calling test carries on with its next check.
    ASSERT_EQ(times.size(), expected.size()) << what;
    for (std::size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], expected[i], kFrame / 2) << what << " #" << i;
}

TEST_F(WeldingStationTest, WeldsFromThreeToSevenAndFromThirteenAndAHalfThenLoadsThePaintShopAtTwenty) {
    // One second past the load at 20 s, so the paint shop is already the current scene and the
    // trace holds the whole show.
    game_.runUntil(21);
    EXPECT_EQ(game_.engine().sceneIndex(), flow::scenes::kPaintShop);
    const Trace trace = game_.finish();

    // Each list must match in full, so an extra play fails as surely as a late one. Both welds
    // last four seconds: 3 to 7 and 13.5 to 17.5.
    expectAt(trace.times("sound.play", {{"object", "weldingSound"}}), {3, 13.5}, "welding sound plays");
    expectAt(trace.times("sound.stop", {{"object", "weldingSound"}}), {7, 17.5}, "welding sound stops");
    expectAt(trace.times("particles.play", {{"object", "welding_particles1"}}), {3}, "first sparks start");
    expectAt(trace.times("particles.stop", {{"object", "welding_particles1"}}), {7}, "first sparks stop");
    expectAt(trace.times("particles.play", {{"object", "welding_particles2"}}), {13.5}, "second sparks start");
    expectAt(trace.times("particles.stop", {{"object", "welding_particles2"}}), {17.5}, "second sparks stop");
    expectAt(trace.times("particles.play", {{"object", "5"}}), {7, 17.5}, "celebrations");
    expectAt(trace.times("sound.play", {{"object", "great"}}), {7, 17.5}, "cheers");
    expectAt(trace.times("scene.load", {{"index", flow::scenes::kPaintShop}}), {20}, "the paint shop loads");

    // The sparks stop with the sound, before that weld's celebration.
    for (const char* sparks : {"welding_particles1", "welding_particles2"}) {
        const auto stop = trace.first("particles.stop", {{"object", sparks}});
        // The stop's own frame number ties the celebration to this weld, as the other weld's falls
        // on another frame.
        const auto cheer = trace.all("particles.play", {{"object", "1"}, {"frame", (*stop)["frame"]}});
        EXPECT_EQ(cheer.size(), 1u) << sparks;
    }
    EXPECT_TRUE(trace.all("call", {{"method", "next"}}).empty()) << "the routine loads the paint shop itself";
    EXPECT_TRUE(trace.all("pointer.down").empty());
}

TEST_F(WeldingStationTest, EachTorchTouchesTheCarWhileItsSparksFly) {
    game_.runUntil(1);
    // The handle's x offset from its machine at 1 s; finding it unchanged at 5 s shows that the
    // two travel together.
    const float handleRides = object("handle1").position().x - object("welding1").position().x;
    game_.runUntil(5);
    // Compared exactly, since the move must end on its target and not merely near it.
    EXPECT_EQ(object("welding1").position().x, -4.135459f);
    EXPECT_NEAR(object("handle1").position().x - object("welding1").position().x, handleRides, 1e-5f);
    EXPECT_NEAR(object("handle1").rotation().z, -10, 1e-4f);
    expectOnTheCar("welding_particles1");

    game_.runUntil(15.5);
    EXPECT_EQ(object("welding1").position().x, -4.135459f) << "the first machine stays where it arrived";
    // From -10 (350) the turn to -45 goes the short way round to 315.
    EXPECT_NEAR(std::fmod(object("handle1").rotation().z + 360, 360.0f), 315, 1e-3f);
    EXPECT_FALSE(inside(object("car").rendererBounds(), object("welding_particles1").position()))
        << "the first torch has swung away";
    EXPECT_EQ(object("welding2").position().x, 3.51f);
    // Adding 360 before taking the remainder folds equal angles together: a full turn gives 720,
    // which leaves 0.
    EXPECT_NEAR(std::fmod(object("handle2").rotation().z + 360, 360.0f), 0, 1e-3f);
    expectOnTheCar("welding_particles2");
}

TEST_F(WeldingStationTest, BothMachinesStartOffScreen) {
    // Half the view's width in world units: a half height of 5 times the 16:9 aspect, about 8.89
    // either side of x = 0.
    constexpr float kHalfWidth = 5 * 16.0f / 9;
    for (const char* part : {"welding1", "handle1", "welding2", "handle2"}) {
        const engine::Bounds b = object(part).rendererBounds();
        // The whole drawing must lie beyond one edge; a box that only touches the edge fails.
        EXPECT_TRUE(b.max.x < -kHalfWidth || b.min.x > kHalfWidth) << part;
    }
}

}  // namespace

// Many playthroughs in one run: after every scene load the live objects are exactly the new
// scene's own, with the two keepers of scene 0, however the earlier scenes were left.

#include <cstddef>
#include <map>

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "support/headless_game.hpp"
#include "support/scene_census.hpp"

namespace {

// A playthrough jumps into each leg's first scene, as a step's load would, and lets the autoplay play
// on until the leg's last: the built stations, as far as the autoplay takes them.
struct Leg {
    int from, until;
};
constexpr Leg kLegs[] = {{0, 4}, {5, 7}};
constexpr int kPlaythroughs = 3;
constexpr double kLongestLeg = 300;  // game seconds; far more than any leg takes

TEST(LongRun, EveryLoadLeavesExactlyTheScenesOwnObjects) {
    testsupport::TempDir dir;
    app::Options options = testsupport::headlessOptions(dir);
    options.trace.clear();
    options.autoplay = true;
    testsupport::HeadlessGame run(options);
    engine::Engine& engine = run.engine();
    std::map<int, std::size_t> firstVisit;
    auto check = [&](int playthrough) {
        const int scene = engine.sceneIndex();
        EXPECT_EQ(engine.objects().size(), testsupport::ownObjectCount(engine))
            << "scene " << scene << ", playthrough " << playthrough;
        const auto [first, fresh] = firstVisit.emplace(scene, engine.objects().size());
        EXPECT_EQ(engine.objects().size(), first->second) << "scene " << scene << ", playthrough " << playthrough;
    };
    check(0);
    for (int playthrough = 0; playthrough < kPlaythroughs; ++playthrough)
        for (const Leg& leg : kLegs) {
            engine.loadScene(leg.from);
            run.frame();
            check(playthrough);
            const double start = engine.now();
            while (engine.sceneIndex() != leg.until) {
                const int before = engine.sceneIndex();
                run.frame();
                ASSERT_LT(engine.now(), start + kLongestLeg) << "the autoplay is stuck in scene " << before;
                if (engine.sceneIndex() != before) check(playthrough);
            }
        }
    EXPECT_EQ(firstVisit.size(), 8u);  // every scene
}

}  // namespace

// The window makes a scene's art while the scene before it plays, from the tables of where each
// scene leads and which sprites its steps swap: every load the stations make, by either way out
// of the delivery, and every colour the paint shop gives the car, is in them.

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "app/art_ahead.hpp"
#include "engine/engine.hpp"
#include "flow/scene_table.hpp"
#include "support/headless_game.hpp"

namespace {

constexpr double kWholeGame = 600;  // game seconds; a playthrough takes under four minutes

TEST(ScenesAfter, EveryLoadOfAPlaythroughIsAWayOutOfTheSceneBefore) {
    for (const char* exit : {"exit=home", "exit=replay"}) {
        testsupport::TempDir dir;
        app::Options options = testsupport::headlessOptions(dir);
        options.trace.clear();
        options.autoplay = true;
        options.autoplayChoice = exit;
        testsupport::HeadlessGame run(options);
        engine::Engine& engine = run.engine();
        int loads = 0;
        bool leftTheDelivery = false;
        while (!leftTheDelivery && engine.now() < kWholeGame) {
            const int before = engine.sceneIndex();
            run.frame();
            if (engine.sceneIndex() == before) continue;
            ++loads;
            const auto ways = app::scenesAfter(before);
            EXPECT_NE(std::find(ways.begin(), ways.end(), engine.sceneIndex()), ways.end())
                << exit << ": scene " << before << " loaded " << engine.sceneIndex();
            leftTheDelivery = before == engine.sceneCount() - 1;
        }
        EXPECT_TRUE(leftTheDelivery) << exit;
        EXPECT_EQ(loads, engine.sceneCount()) << exit << ": one load out of every scene";
    }
    EXPECT_TRUE(app::scenesAfter(-1).empty());
    EXPECT_TRUE(app::scenesAfter(flow::scenes::kCount).empty());
}

TEST(SpriteSwaps, EveryColourThePaintShopGivesTheCarIsMadeAhead) {
    using flow::scenes::kPaintShop;
    const auto swaps = app::spriteSwaps(kPaintShop);
    ASSERT_EQ(swaps.size(), 1u);
    EXPECT_EQ(swaps[0].object, "car");
    for (const char* colour : {"red", "yellow", "purple", "black", "blue", "pink"}) {
        testsupport::TempDir dir;
        app::Options options = testsupport::headlessOptions(dir);
        options.trace.clear();
        options.autoplay = true;
        options.autoplayChoice = std::string("colour=") + colour;
        options.scene = kPaintShop;
        testsupport::HeadlessGame run(options);
        engine::Engine& engine = run.engine();
        const std::string primer = engine.find("car").sprite->name;
        bool painted = false;
        while (engine.sceneIndex() == kPaintShop && engine.now() < kWholeGame) {
            run.frame();
            const engine::GameObject* car = engine.tryFind("car");
            if (engine.sceneIndex() != kPaintShop || !car || car->sprite->name == primer) continue;
            painted = true;
            EXPECT_NE(std::find(swaps[0].names.begin(), swaps[0].names.end(), car->sprite->name), swaps[0].names.end())
                << colour << ": " << car->sprite->name;
        }
        EXPECT_TRUE(painted) << colour;
    }
}

}  // namespace

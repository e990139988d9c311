// The tyre choice of the body-parts station stays with the car: the shared state keeps it, and the
// front-parts, welding, paint and delivery scenes draw the car's wheels with the chosen wheel's own
// art. Each choice is played by the autoplay from the body-parts station to the delivery.

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "flow/game_manager.hpp"
#include "flow/scene_table.hpp"
#include "support/headless_game.hpp"

namespace {

using flow::GameManager;
using testsupport::HeadlessGame;

using flow::scenes::kBodyParts, flow::scenes::kDelivery;

struct CarWheels {
    int scene;
    std::array<const char*, 2> wheels;
};
constexpr std::array<CarWheels, 4> kLaterScenes{{{4, {"wheelBack", "wheelFront"}},
                                                 {5, {"wheelBack", "wheelFront"}},
                                                 {6, {"wheelBack", "wheelFront"}},
                                                 {7, {"tyre1", "tyre2"}}}};

const std::string& artOf(const engine::Engine& engine, const engine::GameObject& object) {
    return engine.collections().art(object.sprite->collection, object.sprite->name);
}

void playOn(HeadlessGame& game, int scene) {
    for (int frames = 0; game.engine().sceneIndex() != scene; ++frames) {
        ASSERT_LT(frames, 60 * 200) << "scene " << scene << " never came";
        game.frame();
    }
}

class ChosenWheelsTest : public ::testing::TestWithParam<int> {
protected:
    void TearDown() override { GameManager::Instance().tyre = 0; }
    testsupport::TempDir dir_;
};

TEST_P(ChosenWheelsTest, EveryLaterSceneDrawsTheCarWithTheChosenWheels) {
    const int choice = GetParam();
    const std::string wheel = "tyre" + std::to_string(choice) + "_1";
    app::Options options = testsupport::headlessOptions(dir_);
    options.scene = kBodyParts;
    options.autoplay = true;
    options.autoplayChoice = "tyre=" + std::to_string(choice);
    HeadlessGame game(options);
    game.frame();
    const std::string chosenArt = artOf(game.engine(), game.engine().find(wheel));
    const std::string chosenName = game.engine().find(wheel).sprite->name;
    EXPECT_EQ(chosenName, "wheel" + std::to_string(choice));

    for (const CarWheels& later : kLaterScenes) {
        playOn(game, later.scene);
        EXPECT_EQ(GameManager::Instance().tyre, choice);
        for (const char* name : later.wheels) {
            const engine::GameObject& carWheel = game.engine().find(name);
            EXPECT_EQ(carWheel.sprite->name, chosenName) << "scene " << later.scene << ", " << name;
            EXPECT_EQ(artOf(game.engine(), carWheel), chosenArt) << "scene " << later.scene << ", " << name;
        }
    }
    // Set by the choice, not left from the scene files, which give "wheel1".
    const testsupport::Trace trace = game.finish();
    for (const CarWheels& later : kLaterScenes)
        for (const char* name : later.wheels)
            EXPECT_TRUE(trace.first("sprite", {{"scene", later.scene}, {"object", name}, {"name", chosenName}}))
                << "scene " << later.scene << ", " << name;
}

INSTANTIATE_TEST_SUITE_P(FiveChoices, ChosenWheelsTest, ::testing::Values(1, 2, 3, 4, 5));

// A scene entered before any choice was taken keeps the wheels its file gives the car.
TEST(ChosenWheels, BeforeAnyChoiceTheSceneKeepsItsOwnWheels) {
    GameManager::Instance().tyre = 0;
    testsupport::TempDir dir;
    app::Options options = testsupport::headlessOptions(dir);
    options.scene = kDelivery;
    HeadlessGame game(options);
    game.frame();
    EXPECT_EQ(game.engine().find("tyre1").sprite->name, "wheel1");
    const testsupport::Trace trace = game.finish();
    EXPECT_TRUE(trace.all("sprite", {{"object", "tyre1"}}).empty());
}

}  // namespace

// The window's F5: the current scene's file read again from disk, and the scene started over from
// it; a bad file leaves the scene as it was and says why in one line.

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "support/headless_game.hpp"

namespace {

using testsupport::TempDir;

void writeScene(const std::filesystem::path& file, float carX) {
    std::ofstream(file) << R"({"objects": [{"name": "loading", "behaviours": [{"type": "Loading"}]},
                                           {"name": "car", "position": [)"
                        << carX << R"(, 0, 0]}]})";
}

TEST(HotReload, AGoodFileStartsTheSceneOverFromIt) {
    TempDir dir;
    const auto scenes = testsupport::stageScenes(
        dir, {testsupport::contentScene("main_menu.json"), testsupport::standInScene(), testsupport::standInScene()});
    writeScene(scenes / "1_stand_in.json", 1);
    app::Options options = testsupport::headlessOptions(dir);
    options.scenes = scenes.string();
    options.scene = 1;
    testsupport::HeadlessGame game(options);
    engine::Engine& engine = game.engine();
    game.runFor(5);
    const engine::GameObject* keeper = engine.tryFind("adController");
    ASSERT_TRUE(keeper && keeper->persistent());

    writeScene(scenes / "1_stand_in.json", 3);
    EXPECT_EQ(game.game().reloadScene(), std::nullopt);
    game.frame();
    EXPECT_EQ(engine.find("car").position().x, 3);
    EXPECT_EQ(engine.tryFind("adController"), keeper) << "the persistent ad controller stays";
    // Loading moves on 7 s after its scene starts: counted from the reload, not from the first start.
    game.runFor(6.9);
    EXPECT_EQ(engine.sceneIndex(), 1);
    game.runFor(0.2);
    EXPECT_EQ(engine.sceneIndex(), 2);
    EXPECT_EQ(game.finish().all("scene.load", {{"index", 1}}).size(), 2u);
}

TEST(HotReload, ABadFileKeepsTheOldSceneAndReportsItsErrorLine) {
    TempDir dir;
    const auto scenes = testsupport::stageScenes(dir, {testsupport::standInScene()});
    writeScene(scenes / "0_stand_in.json", 1);
    app::Options options = testsupport::headlessOptions(dir);
    options.scenes = scenes.string();
    options.ads = "off";
    testsupport::HeadlessGame game(options);
    game.runFor(1);
    std::ofstream(scenes / "0_stand_in.json") << R"({"objects": [{"name": "car", "position": [1, 0]]})";
    const auto error = game.game().reloadScene();
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("0_stand_in.json"), std::string::npos) << *error;
    EXPECT_EQ(error->find('\n'), std::string::npos);
    game.frame();
    EXPECT_EQ(game.engine().find("car").position().x, 1);
    EXPECT_EQ(game.finish().all("scene.load").size(), 1u);
}

}  // namespace

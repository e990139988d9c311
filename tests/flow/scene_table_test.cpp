// The scene table against the game: its files are scenes.json's, in its order, and the scenes a
// whole game goes from and to (home and replay both) are exactly the ways out the table gives.

#include <fstream>
#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "flow/scene_table.hpp"
#include "support/headless_game.hpp"

namespace {

namespace scenes = flow::scenes;

TEST(SceneTable, ListsTheFilesOfScenesJsonInItsOrder) {
    std::ifstream file(std::string(TL_CONTENT_DIR) + "/scenes/scenes.json");
    const nlohmann::json listed = nlohmann::json::parse(file)["scenes"];
    ASSERT_EQ(listed.size(), scenes::table().size());
    for (std::size_t i = 0; i < listed.size(); ++i) {
        EXPECT_EQ(scenes::table()[i].index, static_cast<int>(i));
        EXPECT_EQ(listed[i].get<std::string>(), scenes::table()[i].file) << i;
    }
    EXPECT_TRUE(scenes::leftFor(-1).empty());
    EXPECT_TRUE(scenes::leftFor(scenes::kCount).empty());
}

TEST(SceneTable, AWholeGameLeavesEachSceneOnlyForTheScenesItLists) {
    using Edge = std::pair<int, int>;
    std::set<Edge> listed, played;
    for (const scenes::Scene& scene : scenes::table())
        for (int next : scene.leftFor) listed.insert({scene.index, next});
    for (const char* exit : {"exit=home", "exit=replay"}) {
        testsupport::TempDir dir;
        app::Options options = testsupport::headlessOptions(dir);
        options.autoplay = true;
        options.autoplayChoice = exit;
        options.loops = 1;
        options.seconds = 600;
        const testsupport::HeadlessRun run = testsupport::runHeadless(options);
        ASSERT_EQ(run.exitCode, 0) << exit;
        int from = -1;
        for (const nlohmann::json& load : run.trace.all("scene.load")) {
            const int to = load["index"];
            if (from >= 0) played.insert({from, to});
            from = to;
        }
    }
    EXPECT_EQ(played, listed);
}

}  // namespace

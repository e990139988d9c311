// Files of the content are read only where they resolve inside its folder: a link inside it that
// leads out is refused, while a content folder that is itself a link (the build tree's is) plays.

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/content_path.hpp"
#include "engine/scene_error.hpp"
#include "support/headless_game.hpp"

namespace {

std::string refusal(const std::string& folder, const std::string& file) {
    try {
        engine::checkResolvesInside(folder, file);
    } catch (const engine::SceneError& e) {
        return e.what();
    }
    return "";
}

TEST(ContentLinks, OnlyFilesResolvingInsideTheFolderAreRead) {
    testsupport::TempDir dir;
    namespace fs = std::filesystem;
    const fs::path real = dir / "real", outside = dir / "outside";
    fs::create_directories(real / "scenes");
    fs::create_directories(outside);
    std::ofstream(real / "scenes" / "a.json") << "{}";
    std::ofstream(outside / "b.json") << "{}";
    fs::create_directory_symlink(real, dir / "content");
    fs::create_symlink(outside / "b.json", real / "scenes" / "out.json");
    fs::create_symlink(real / "scenes" / "a.json", real / "scenes" / "in.json");
    fs::create_directory_symlink(outside, real / "art");
    const std::string content = (dir / "content").string(), resolvedOutside = fs::canonical(outside).string();
    const struct {
        const char* what;
        std::string file, line;
    } cases[] = {
        {"a plain file", content + "/scenes/a.json", ""},
        {"a link to a file inside", content + "/scenes/in.json", ""},
        {"a file yet to be made", content + "/scenes/new.json", ""},
        {"a link to a file outside", content + "/scenes/out.json",
         content + "/scenes/out.json: /: leads to " + resolvedOutside + "/b.json, outside " + content},
        {"a file of a folder linked outside", content + "/art/b.json",
         content + "/art/b.json: /: leads to " + resolvedOutside + "/b.json, outside " + content},
        {"a climb out by ..", content + "/scenes/../../outside/b.json",
         content + "/scenes/../../outside/b.json: /: leads to " + resolvedOutside + "/b.json, outside " + content},
    };
    for (const auto& c : cases) EXPECT_EQ(refusal(content, c.file), c.line) << c.what;
}

}  // namespace

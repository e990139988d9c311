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

template <class Check>
std::string refusal(Check check) {
    try {
        check();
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
        std::string file;
        bool refused;
    } cases[] = {
        {"a plain file", content + "/scenes/a.json", false},
        {"a link to a file inside", content + "/scenes/in.json", false},
        {"a file yet to be made", content + "/scenes/new.json", false},
        {"a link to a file outside", content + "/scenes/out.json", true},
        {"a file of a folder linked outside", content + "/art/b.json", true},
        {"a climb out by ..", content + "/scenes/../../outside/b.json", true},
    };
    // A folder resolved once takes a shorter way to a file straight inside it: the same answers.
    const std::string scenes = content + "/scenes";
    const engine::ResolvedFolder resolvedScenes(scenes);
    for (const auto& c : cases) {
        const auto line = [&](const std::string& folder) {
            return c.refused ? c.file + ": /: leads to " + resolvedOutside + "/b.json, outside " + folder : "";
        };
        EXPECT_EQ(refusal([&] { engine::checkResolvesInside(content, c.file); }), line(content)) << c.what;
        EXPECT_EQ(refusal([&] { resolvedScenes.checkResolvesInside(c.file); }), line(scenes)) << c.what;
    }
}

}  // namespace

// The game sets its text in the fonts it ships (content/fonts). A copy of the content whose font
// is missing or broken still starts, says so in one warning naming the file, and draws the menu as
// the whole content does: the system's copy of DejaVu Sans (fonts-dejavu-core, which the art's own
// text needs as well) stands in.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/headless_game.hpp"

namespace {

namespace fs = std::filesystem;

constexpr double kMenuWithText = 5.5;  // the banner and the native ad panel are up, with their text

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct Started {
    int exitCode;
    std::vector<std::string> warnings;
    std::string picture;  // the PNG's bytes
};

Started startWith(const testsupport::TempDir& dir, const fs::path& content) {
    app::Options options = testsupport::headlessOptions(dir);
    options.content = content.string();
    options.seconds = kMenuWithText + 0.1;
    const fs::path picture = dir / (content.filename().string() + ".png");
    options.screenshots.push_back({kMenuWithText, picture.string()});
    testing::internal::CaptureStderr();
    const int exitCode = testsupport::runHeadless(options).exitCode;
    std::istringstream stderrText(testing::internal::GetCapturedStderr());
    Started started{exitCode, {}, bytesOf(picture)};
    for (std::string line; std::getline(stderrText, line);)
        if (line.find("warning") != std::string::npos) started.warnings.push_back(line);
    return started;
}

TEST(ShippedFont, AContentCopyWithAMissingOrBrokenFontStartsWarnsOnceAndDraws) {
    testsupport::TempDir dir;
    const Started whole = startWith(dir, TL_CONTENT_DIR);
    ASSERT_EQ(whole.exitCode, 0);
    EXPECT_TRUE(whole.warnings.empty()) << whole.warnings.front();
    ASSERT_FALSE(whole.picture.empty());

    struct Case {
        const char* name;
        const char* font;
        const char* fault;  // what the warning says of it
    };
    for (const Case c : {Case{"missing", "DejaVuSans-Bold.ttf", "is missing"},
                         Case{"corrupt", "DejaVuSans-Bold.ttf", "cannot be read"}}) {
        SCOPED_TRACE(c.name);
        const fs::path content = dir / c.name;
        fs::copy(TL_CONTENT_DIR, content, fs::copy_options::recursive);
        const fs::path font = content / "fonts" / c.font;
        if (std::string(c.name) == "missing") {
            fs::remove(font);
        } else {
            std::string bytes = bytesOf(font);
            bytes.resize(bytes.size() / 50);
            std::ofstream(font, std::ios::binary | std::ios::trunc) << bytes;
        }
        const Started started = startWith(dir, content);
        EXPECT_EQ(started.exitCode, 0);
        ASSERT_EQ(started.warnings.size(), 1u);
        EXPECT_TRUE(started.warnings[0].starts_with("tinkerlane: warning: font file " + font.string() + " " + c.fault))
            << started.warnings[0];
        EXPECT_TRUE(started.picture == whole.picture) << "the menu's text is drawn as with the shipped font";
    }
}

}  // namespace

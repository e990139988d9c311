// The fonts: a missing or broken font file is reported once, naming it and what stands in; the
// next folder's copy sets the text; with no copy anywhere, text is a placeholder box the size
// measure() gives. Nothing stops the game.

#include "frontend/fonts.hpp"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include <SDL.h>

#include "fixture_scene.hpp"
#include "frontend/pictures.hpp"
#include "frontend/text_cache.hpp"
#include "frontend/text_placeholder.hpp"

namespace frontend {
namespace {

namespace fs = std::filesystem;

const std::string kShipped = frontend_test::kFixtureContent + "/fonts";  // the game's own copy
const char* const kBold = "DejaVuSans-Bold.ttf";
const char* const kRegular = "DejaVuSans.ttf";

// Gives each test an empty folder to fill with whole, damaged or no fonts. The process id in its
// name keeps test processes running at the same time apart, and the constructor first clears
// whatever an earlier process with that id left behind.
class FontsTest : public testing::Test {
protected:
    FontsTest() : folder_(fs::temp_directory_path() / ("tl_fonts_" + std::to_string(::getpid()))) {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    ~FontsTest() override { fs::remove_all(folder_); }

    std::string folder() const { return folder_.string(); }
    std::string file(const char* name) const { return (folder_ / name).string(); }
    // copy_file throws if the target already exists, so a test that copies the same font twice
    // must remove it in between.
    void copyShipped(const char* name) const { fs::copy_file(kShipped + "/" + name, folder_ / name); }
    void write(const char* name, const std::string& bytes) const {
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before a Fonts looks for it.
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
    }
    // The first bytes of the shipped bold font, which make a file that begins like a font and then
    // breaks off. Past the end of a shorter file the rest would stay zero bytes.
    std::string shippedStart(std::size_t bytes) const {
        std::ifstream in(kShipped + "/" + kBold, std::ios::binary);
        std::string start(bytes, '\0');
        in.read(start.data(), static_cast<std::streamsize>(bytes));
        return start;
    }

private:
    fs::path folder_;
};

// A newline at the very end adds no empty line, and empty text gives no lines, so the size is the
// number of lines reported.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST_F(FontsTest, TheShippedFontsSetTextWithoutAWord) {
    testing::internal::CaptureStderr();
    Fonts fonts({kShipped});
    EXPECT_NE(fonts.get(FontFace::Regular, 20), nullptr);
    EXPECT_NE(fonts.get(FontFace::Bold, 20), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(FontsTest, ABadFileIsNamedOnceAndTheNextCopyStandsIn) {
    struct Case {
        const char* what;
        // No value means no file at all; an empty string means a file of zero bytes, which must be
        // reported as unreadable, not missing.
        std::optional<std::string> bytes;  // of the bold file, when there is one
        const char* why;
    };
    const Case cases[] = {
        {"missing", std::nullopt, "is missing"},
        {"not a font", std::string(5000, '\x5a'), "cannot be read"},
        {"cut short", shippedStart(20000), "cannot be read"},
        {"empty", std::string(), "cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the last round's bold file, since the "missing" case depends on there being none.
        fs::remove(file(kBold));
        if (c.bytes) write(kBold, *c.bytes);
        copyShipped(kRegular);
        testing::internal::CaptureStderr();
        {
            // The inner scope destroys the Fonts before the capture is read, so whatever it prints
            // up to its end is counted.
            Fonts fonts({folder(), kShipped});
            // Four sizes come from the same bad file, yet one line is expected below: the warning
            // belongs to the file, not to each size. The regular face has a good copy in the first
            // folder and adds none.
            for (int size : {12, 20, 40, 80}) EXPECT_NE(fonts.get(FontFace::Bold, size), nullptr) << size;
            EXPECT_NE(fonts.get(FontFace::Regular, 20), nullptr);
        }
        const std::vector<std::string> lines = linesOf(testing::internal::GetCapturedStderr());
        // An assert, because the lines below index into the list.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_TRUE(lines[0].starts_with("tinkerlane: warning: font file " + file(kBold) + " " + c.why)) << lines[0];
        EXPECT_TRUE(lines[0].ends_with("; text is drawn with " + kShipped + "/" + kBold)) << lines[0];
        fs::remove(file(kRegular));
    }
}

// Where nothing else reads: a box of the text's size, in place of the words.
TEST_F(FontsTest, WithNoCopyAnywhereTextIsAPlaceholderBoxOfItsMeasuredSize) {
    // Built before the capture starts, so nothing it prints can be taken for a font warning.
    Pictures pictures(320, 180, frontend_test::kFixtureContent);
    testing::internal::CaptureStderr();
    Fonts fonts({folder()});
    TextCache text(pictures.renderer(), fonts);
    EXPECT_EQ(fonts.get(FontFace::Bold, 30), nullptr);
    const TextTexture line = text.get("HELLO", FontFace::Bold, 30);
    const TextTexture wrapped = text.get("Test Ad: native headline", FontFace::Bold, 30, 200);
    // Asks for the second face only to bring out its warning; the texture is not used.
    text.get("HELLO", FontFace::Regular, 16);
    const std::vector<std::string> lines = linesOf(testing::internal::GetCapturedStderr());

    ASSERT_NE(line.texture, nullptr);
    EXPECT_EQ(std::pair(line.width, line.height), text.measure("HELLO", FontFace::Bold, 30));
    // The 0 stands for no wrapping, matching the get() above that gives no wrap width.
    EXPECT_EQ(std::pair(line.width, line.height), placeholderTextSize("HELLO", 30, 0));
    EXPECT_GT(line.width, 2 * line.height);  // about a line of five letters
    ASSERT_NE(wrapped.texture, nullptr);
    EXPECT_EQ(wrapped.width, 200);
    // Wrapped at 200, the headline takes three lines, each as high as the single line above.
    EXPECT_EQ(wrapped.height, 3 * line.height);
    ASSERT_EQ(lines.size(), 2u);  // one for each face's file
    EXPECT_EQ(lines[0], "tinkerlane: warning: font file " + file(kRegular) + " is missing; text is drawn as boxes");
    EXPECT_EQ(lines[1], "tinkerlane: warning: font file " + file(kBold) + " is missing; text is drawn as boxes");
}

TEST(TextPlaceholder, TheBoxIsOutlinedAndLightlyFilled) {
    SDL_Surface* box = placeholderText("HI", 24, 0);
    ASSERT_NE(box, nullptr);
    const auto alphaAt = [box](int x, int y) {
        // The pitch is in bytes, so the row is found by byte offset and only then indexed by
        // 32-bit pixel. The shift leaves the top byte, the alpha.
        const auto* row = static_cast<const std::uint8_t*>(box->pixels) + static_cast<std::ptrdiff_t>(y) * box->pitch;
        return reinterpret_cast<const std::uint32_t*>(row)[x] >> 24;
    };
    EXPECT_EQ(alphaAt(0, 0), 255u);
    EXPECT_EQ(alphaAt(box->w - 1, box->h / 2), 255u);
    EXPECT_LT(alphaAt(box->w / 2, box->h / 2), 128u);
    EXPECT_GT(alphaAt(box->w / 2, box->h / 2), 0u);
    SDL_FreeSurface(box);
    // Empty text has no box, so there is no surface to free.
    EXPECT_EQ(placeholderText("", 24, 0), nullptr);
}

}  // namespace
}  // namespace frontend

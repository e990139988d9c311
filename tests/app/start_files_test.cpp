// The other JSON files a run reads, the input script (--input) and the sprite collections
// (art/collections.json): each bad one gives the one line "file: /json/path: what", however it
// is bad, and the run stops with exit code 2 (exit_codes.cmake runs the binary on some of them).
// A recording (--input) is read the same bounded way.

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/input_script.hpp"
#include "app/recording.hpp"
#include "engine/json_text.hpp"
#include "engine/scene_error.hpp"
#include "engine/sprite_collections.hpp"
#include "support/headless_game.hpp"

namespace {

// One broken text and the error it must give. The line leaves out the file name, which differs
// from run to run with the temporary folder.
struct BadFile {
    const char* what;
    std::string text;
    std::string line;  // after "file: "
};

// Writes the text to a file of its own, loads it and returns the error without its "file: " part.
// Exceptions other than SceneError pass through and fail the test. Binary mode keeps the bytes as
// given, which the cases with a NUL byte need.
std::string errorOf(const std::function<void(const std::string&)>& load, const std::string& text) {
    testsupport::TempDir dir;
    const std::string file = (dir / "bad.json").string();
    std::ofstream(file, std::ios::binary) << text;
    try {
        load(file);
    } catch (const engine::SceneError& e) {
        const std::string line = e.what();
        // An error that names some other file is marked, so it cannot match an expected line by
        // its ending alone.
        return line.starts_with(file + ": ") ? line.substr(file.size() + 2) : "(another file) " + line;
    }
    // Matches no expected line, so a file that is accepted by mistake fails the comparison.
    return "(no error)";
}

// The path down `levels` arrays, one inside the other, each the first element of the one before.
std::string firstElements(int levels) {
    std::string path;
    for (int i = 0; i < levels; ++i) path += "/0";
    return path;
}

// Built from the engine's own limit, so the expected text and paths follow when the limit changes.
const std::string kTooDeep = "nested deeper than " + std::to_string(engine::kMaxJsonDepth);
const std::string kTooLarge = "expected a number of at most 1e6 in size";

TEST(StartFiles, EachBadInputScriptGivesOneLineWithItsPath) {
    // Takes the numbers as text, because some cases need one that a double cannot hold, such as
    // 1e400.
    const auto event = [](const std::string& t, const std::string& x = "0", const std::string& y = "0") {
        return R"([{"t": )" + t + R"(, "x": )" + x + R"(, "y": )" + y + R"(, "down": true}])";
    };
    // The outermost array is level 1, so a path of kMaxJsonDepth zeros leads to the first level
    // past the limit. Bytes are counted from 1: the NUL after "[]" is byte 3, and the cut text is
    // 13 bytes long, so its error is at byte 14. 4294967296 is 2^32 and would wrap to 0 in 32
    // bits. A time of -0.5 is small enough in size and fails on its sign.
    const BadFile cases[] = {
        {"nested past the limit", std::string(20000, '[') + std::string(20000, ']'),
         firstElements(engine::kMaxJsonDepth) + ": " + kTooDeep},
        {"a time beyond a double", event("1e400"), "/0/t: " + kTooLarge},
        {"a time past any run", event("18446744073709551616"), "/0/t: " + kTooLarge},
        {"a whole coordinate past an int", event("1", "4294967296"), "/0/x: " + kTooLarge},
        {"a coordinate beyond a float", event("1", "0", "-1e300"), "/0/y: " + kTooLarge},
        {"a time before the run", event("-0.5"), "/0/t: expected a time of 0 or more"},
        {"text after a NUL byte", std::string("[]") + '\0' + event("1"), "/: malformed JSON at byte 3"},
        {"cut short", R"([{"t": 1, "x")", "/: malformed JSON at byte 14"},
        {"not an array", R"({"t": 1})", "/: expected a JSON array of pointer events"},
        {"an event without its press", R"([{"t": 1, "x": 0, "y": 0}])",
         R"(/0: expected {"t": number, "x": number, "y": number, "down": bool})"},
    };
    for (const BadFile& c : cases)
        EXPECT_EQ(errorOf([](const std::string& file) { app::InputScript::load(file); }, c.text), c.line) << c.what;
}

TEST(StartFiles, EachBadCollectionsFileGivesOneLineWithItsPath) {
    // The root object and "menu" already use up levels, so one zero fewer than in the input script
    // reaches the limit. 2147483648 is one past the largest 32-bit int; it is refused for being a
    // number where a path belongs, while 1e400 is refused for its size. The object before the NUL
    // is 12 bytes long, which puts the error at byte 13.
    const BadFile cases[] = {
        {"nested past the limit", R"({"menu": )" + std::string(20000, '[') + std::string(20000, ']') + "}",
         "/menu" + firstElements(engine::kMaxJsonDepth - 1) + ": " + kTooDeep},
        {"a number beyond a double", R"({"menu": {"title": 1e400}})", "/menu/title: " + kTooLarge},
        {"a whole number past an int", R"({"menu": {"title": 2147483648}})", "/menu/title: expected an SVG path"},
        {"text after a NUL byte", std::string(R"({"menu": {}})") + '\0' + R"(, "x": 1})",
         "/: malformed JSON at byte 13"},
        {"an absolute path", R"({"menu": {"title": "/etc/passwd"}})",
         "/menu/title: expected a path inside the content folder"},
        {"a path above the content", R"({"menu": {"title": "../../../etc/passwd"}})",
         "/menu/title: expected a path inside the content folder"},
        {"a collection that is not one", R"({"menu": ["title.svg"]})", "/menu: expected an object of sprite names"},
        {"not an object", R"(["menu"])", "/: expected a JSON object of collections"},
    };
    for (const BadFile& c : cases)
        EXPECT_EQ(errorOf([](const std::string& file) { engine::SpriteCollections::load(file); }, c.text), c.line)
            << c.what;
}

// Gives the whole line with the file name, where errorOf strips it, because the cases below use
// several files.
std::string errorOfLoading(const std::function<void()>& load) {
    try {
        load();
    } catch (const engine::SceneError& e) {
        return std::string(e.what());
    }
    return std::string("(no error)");
}

// A file that never ends or never opens is refused before a byte of it is read, by every reader.
TEST(StartFiles, OnlyRegularFilesOfBoundedSizeAreRead) {
    testsupport::TempDir dir;
    const auto path = [&](const char* name) { return (dir / name).string(); };
    // Opening a pipe for reading waits until someone opens it for writing, and nobody does here. A
    // reader that opened it before looking at its kind would hang the test.
    ASSERT_EQ(::mkfifo(path("pipe.json").c_str(), 0600), 0);
    // Reached through a link, so the check must look at what the link leads to. Reading /dev/zero
    // never comes to an end.
    std::filesystem::create_symlink("/dev/zero", dir / "zero.json");
    // The file has to exist before resize_file can stretch it.
    std::ofstream(path("oversize.json")).close();
    std::filesystem::resize_file(dir / "oversize.json", engine::kMaxFileBytes + 1);  // sparse: nothing is written
    const struct {
        std::string file, line;
    } cases[] = {
        {path("pipe.json"), ": /: is a named pipe, not a file"},
        {path("zero.json"), ": /: is a device, not a file"},
        {dir.path().string(), ": /: is a folder, not a file"},
        {path("oversize.json"), ": /: larger than 64 MiB, more than any game file"},
        {path("missing.json"), ": /: cannot open the file"},
    };
    // All four readers must give the same line for the same file. Its path is "/", the root, since
    // no JSON has been read at that point. isRecording is held to this too, although it only asks
    // what kind of file it is given.
    for (const auto& c : cases) {
        const std::string line = c.file + c.line;
        EXPECT_EQ(errorOfLoading([&] { app::InputScript::load(c.file); }), line);
        EXPECT_EQ(errorOfLoading([&] { app::Replay::isRecording(c.file); }), line);
        EXPECT_EQ(errorOfLoading([&] { app::Replay::load(c.file); }), line);
        EXPECT_EQ(errorOfLoading([&] { engine::SpriteCollections::load(c.file); }), line);
    }
}

TEST(StartFiles, AFileOfTheLimitIsReadWhole) {
    testsupport::TempDir dir;
    const std::string file = (dir / "limit.json").string();
    std::ofstream{file}.close();
    // Exactly the limit, one byte less than the refused file above, so the limit itself is still
    // allowed. The content is all zero bytes, which does not matter because readFileText does not
    // parse.
    std::filesystem::resize_file(file, engine::kMaxFileBytes);
    EXPECT_EQ(engine::readFileText(file).size(), static_cast<std::size_t>(engine::kMaxFileBytes));
}

}  // namespace

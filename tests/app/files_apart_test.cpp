// One file for an input and an output, or for two outputs, is refused before the run writes
// anything, however the two paths are spelt; devices and standard output are shared freely.

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "app/files_apart.hpp"
#include "support/headless_game.hpp"

namespace {

// Turns the check's outcome into text, the exception's message or an empty string when nothing is
// thrown, so that one table can hold refused and accepted options alike. The test below lays out
// real files and links in a temporary folder, builds one set of options per row and compares this
// text with the row's line. Only std::invalid_argument counts as a refusal; another exception
// escapes and fails the test.
std::string refusal(const app::Options& options) {
    try {
        app::checkFilesApart(options);
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "";
}

TEST(FilesApart, OneFileForTwoUsesIsRefusedWithBothOptions) {
    testsupport::TempDir dir;
    const std::string run = (dir / "run.json").string(), other = (dir / "other.json").string();
    // Written first, because a hard link can be made only to a file that exists.
    std::ofstream(run) << "[]";
    std::filesystem::create_directory(dir / "sub");
    std::filesystem::create_symlink(run, dir / "link.json");
    std::filesystem::create_hard_link(run, dir / "hard.json");
    // Joining paths keeps the ".." as it stands, so this spelling differs from run's; sub has to
    // exist for it to resolve on disk.
    const std::string viaDots = (dir / "sub" / ".." / "run.json").string();
    const std::string link = (dir / "link.json").string(), hard = (dir / "hard.json").string();
    // Nothing here creates fresh.jsonl, so its two spellings must be matched with no file to look
    // at.
    const std::string fresh = (dir / "fresh.jsonl").string(),
                      freshViaDots = (dir / "sub" / ".." / "fresh.jsonl").string();
    struct Case {
        const char* what;
        app::Options options;
        std::string line;
    };
    // Each row starts from default options and sets only the paths it is about.
    auto with = [](auto set) {
        app::Options o;
        set(o);
        return o;
    };
    // An expected line quotes both paths as the options spell them, not resolved: with input
    // link.json and trace run.json it names run.json first, then link.json.
    const Case cases[] = {
        {"trace over the input", with([&](auto& o) { o.input = run, o.trace = run; }),
         "--trace " + run + ": the same file as --input " + run},
        {"log over a recording", with([&](auto& o) { o.input = run, o.log = run; }),
         "--log " + run + ": the same file as --input " + run},
        {"record over the input", with([&](auto& o) { o.input = run, o.record = run; }),
         "--record " + run + ": the same file as --input " + run},
        {"a dump over the input", with([&](auto& o) {
             o.input = run, o.dumps = {{1, run}};
         }),
         "--dump " + run + ": the same file as --input " + run},
        {"a screenshot over a dump", with([&](auto& o) {
             o.dumps = {{1, other}}, o.screenshots = {{2, other}};
         }),
         "--screenshot " + other + ": the same file as --dump " + other},
        {"two dumps", with([&](auto& o) {
             // An option given twice can clash with itself; the differing first values, 1 and 2,
             // do not keep the dumps apart.
             o.dumps = {{1, other}, {2, other}};
         }),
         "--dump " + other + ": the same file as --dump " + other},
        {"trace and log on a new file", with([&](auto& o) { o.trace = fresh, o.log = freshViaDots; }),
         "--log " + freshViaDots + ": the same file as --trace " + fresh},
        {"through a symbolic link", with([&](auto& o) { o.input = link, o.trace = run; }),
         "--trace " + run + ": the same file as --input " + link},
        {"through a hard link", with([&](auto& o) { o.input = hard, o.log = run; }),
         "--log " + run + ": the same file as --input " + hard},
        {"through ..", with([&](auto& o) { o.input = viaDots, o.record = run; }),
         "--record " + run + ": the same file as --input " + viaDots},
        {"files apart",
         with([&](auto& o) { o.input = run, o.trace = fresh, o.log = other, o.record = (dir / "r.json").string(); }),
         ""},
        {"standard output", with([&](auto& o) { o.trace = app::kStandardOutput, o.log = app::kStandardOutput; }), ""},
        {"a device", with([&](auto& o) {
             o.trace = "/dev/null", o.log = "/dev/null", o.dumps = {{1, "/dev/null"}};
         }),
         ""},
    };
    for (const Case& c : cases) EXPECT_EQ(refusal(c.options), c.line) << c.what;
}

}  // namespace

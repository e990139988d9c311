// What the command line tells about itself, and where the game finds its content.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/content_folder.hpp"
#include "app/options.hpp"
#include "support/headless_game.hpp"

namespace {

using testsupport::TempDir;
namespace fs = std::filesystem;

// Feeds made-up command lines to the option parser, reads the help text back as data, and builds
// small folder trees to see which one is taken as the game's content. The helpers that expect
// trouble turn the exception into its message and give an empty string on success, so a test
// compares outcomes as plain strings. An exception of another type is not caught there and fails
// the test.
app::Options parse(std::vector<std::string> args) {
    args.insert(args.begin(), "tinkerlane");
    std::vector<char*> argv;
    // Pointers are taken after the insert, which may move the strings, and stay good only until
    // parse returns and args goes away.
    for (auto& a : args) argv.push_back(a.data());
    return app::parseOptions(static_cast<int>(argv.size()), argv.data());
}

// The entries ("  term  meaning" or a long term alone) of one section of --help.
std::vector<std::string> terms(const std::string& section) {
    std::istringstream help(app::usage());
    std::vector<std::string> found;
    bool inside = false;
    for (std::string line; std::getline(help, line);) {
        // A line starting in column 0 is a heading: it opens the wanted section or closes it.
        // Entries are indented by exactly two spaces, so deeper lines are skipped as
        // continuations. A term runs to the next double space: "  --seconds N  text" gives
        // "--seconds N". Without one, the rest of the line is the term.
        if (!line.empty() && line[0] != ' ')
            inside = line == section + ":";
        else if (inside && line.size() > 2 && line[2] != ' ')
            found.push_back(line.substr(2, line.find("  ", 2) - 2));
    }
    return found;
}

// Gives the flag alone, so an option that needs a value finds none after it.
std::string parseError(const std::string& flag) {
    try {
        parse({flag});
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "";
}

// An option shows a value name exactly when it needs a value, and every option shown is one.
TEST(Help, NamesTheValueOfEachOptionThatTakesOne) {
    const std::vector<std::string> options = terms("options");
    // Without this, a renamed heading would leave the list empty and the loop below would pass
    // having checked nothing.
    ASSERT_GT(options.size(), 20u);
    for (const std::string& term : options) {
        // For "--seconds N" the flag is "--seconds", shorter than the term, so a value is shown; a
        // term without a space is all flag.
        const std::string flag = term.substr(0, term.find(' '));
        const bool showsValue = term.size() > flag.size();
        const std::string error = parseError(flag);
        EXPECT_EQ(error.find("unknown option"), std::string::npos) << term;
        // Comparing the two truths catches both mistakes: a value name on a flag that takes none,
        // and a missing one on an option that needs it.
        EXPECT_EQ(showsValue, error == flag + ": needs a value") << term << ": " << error;
    }
    for (const char* shown : {"--seconds N", "--size WxH", "--screenshot T=FILE", "--content DIR", "--version"})
        EXPECT_NE(std::find(options.begin(), options.end(), shown), options.end()) << shown;
}

TEST(Help, FitsEightyColumnsAndGivesTheDefaults) {
    std::istringstream help(app::usage());
    for (std::string line; std::getline(help, line);) EXPECT_LE(line.size(), 80u) << line;
    const std::string text = app::usage();
    for (const char* shown : {"headless: 600", "(1/60)", "start in scene N (0)", "(1280x720", "(sim)", "(1.5)"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown;
}

// A value joined with = is the value that follows the option; a flag without a value takes none.
TEST(CommandLine, TakesAValueJoinedWithEquals) {
    // Only the first = parts option from value: --dump=1=a.json leaves "1=a.json", which then
    // splits into time 1 and path a.json.
    const app::Options o = parse({"--seconds=2.5", "--dump=1=a.json", "--scene=3", "--trace=-"});
    EXPECT_EQ(o.seconds, 2.5);
    ASSERT_EQ(o.dumps.size(), 1u);
    EXPECT_EQ(o.dumps[0].t, 1);
    EXPECT_EQ(o.dumps[0].path, "a.json");
    EXPECT_EQ(o.scene, 3);
    EXPECT_EQ(o.trace, "-");
}

std::string parseError(const std::vector<std::string>& args) {
    try {
        parse(args);
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "";
}

TEST(CommandLine, AnErrorIsOneLineWithTheValueEscapedAndCut) {
    const std::string longValue(300, '9');
    // Control characters and backslashes come back as visible escapes, which keeps the message on
    // one line, and 300 nines are cut to 200 and three dots. In the last case the empty text after
    // --seed= is already the value, so the 7 behind it is not taken instead.
    const struct {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {{"--seconds", "1\n2"}, "--seconds: expected a number, got '1\\n2'"},
        {{"--seconds", "\x1b[31m"}, "--seconds: expected a number, got '\\x1b[31m'"},
        {{"--seed", "a\tb\\"}, "--seed: expected a whole number from 0 to 18446744073709551615, got 'a\\tb\\\\'"},
        {{"--scene", longValue}, "--scene: expected a scene index, got '" + longValue.substr(0, 200) + "...'"},
        {{"--bo\ngus"}, "unknown option '--bo\\ngus' (see --help)"},
        {{"--headless=yes"}, "--headless: takes no value, got 'yes'"},
        {{"--seconds=x\ny"}, "--seconds: expected a number, got 'x\\ny'"},
        {{"--nothing=1"}, "unknown option '--nothing=1' (see --help)"},
        {{"--seed=", "7"}, "--seed: expected a whole number from 0 to 18446744073709551615, got ''"},
    };
    for (const auto& c : cases) EXPECT_EQ(parseError(c.args), c.error) << c.args[0];
}

TEST(Help, ListsTheKeysOfTheWindowAndTheExitCodes) {
    // The lists are compared whole, so a new, missing or reordered entry fails. "F11, Alt+Enter"
    // is one term, as a single space does not end it.
    EXPECT_EQ(terms("keys in the window"),
              (std::vector<std::string>{"F11, Alt+Enter", "M", "F1", "Escape", "F9", "F5"}));
    EXPECT_EQ(terms("exit status"), (std::vector<std::string>{"0", "1", "2", "3", "4"}));
}

TEST(Help, HelpAndVersionEndTheReadingOfTheCommandLine) {
    // Reading stops at --help, so --bogus behind it goes unnoticed; in the opposite order, further
    // down, it throws.
    EXPECT_TRUE(parse({"--seconds", "2", "--help", "--bogus"}).help);
    EXPECT_TRUE(parse({"-h"}).help);
    const app::Options o = parse({"--version", "--seconds", "nan"});
    EXPECT_TRUE(o.version);
    // The nan after --version was never read, so seconds is still unset.
    EXPECT_FALSE(o.seconds);
    EXPECT_THROW(parse({"--bogus", "--help"}), std::invalid_argument);
    EXPECT_TRUE(app::version().starts_with("tinkerlane ")) << app::version();
    EXPECT_GT(app::version().size(), std::string("tinkerlane ").size());
}

// A folder that holds content as the game needs it.
void makeContent(const fs::path& folder) {
    fs::create_directories(folder / "art");
    // The unnamed stream closes at the end of this statement, so the file is complete before a
    // test looks for it.
    std::ofstream(folder / "art" / "collections.json") << "{}";
}

// An empty given stands for a command line without --content. Filesystem errors derive from
// std::runtime_error, so their text is returned as well.
std::string findError(const std::string& given, const fs::path& binaryFolder) {
    try {
        app::findContentFolder(given, binaryFolder);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

TEST(ContentFolder, InstalledContentComesFirstThenTheFolderBesideTheBinary) {
    TempDir dir;
    const fs::path bin = dir / "prefix" / "bin";
    fs::create_directories(bin);
    const auto [installed, beside] = app::contentCandidates(bin);
    EXPECT_EQ(beside, bin / "content");
    EXPECT_EQ(installed.string().find(".."), std::string::npos) << installed;

    // Content appears in steps: first only beside the binary, then in both places, where the
    // installed one must win. The last call names the loser of that pair and must get it.
    makeContent(beside);
    EXPECT_EQ(app::findContentFolder("", bin), beside.string());
    makeContent(installed);
    EXPECT_EQ(app::findContentFolder("", bin), installed.string());
    EXPECT_EQ(app::findContentFolder(beside.string(), bin), beside.string());  // --content wins
}

TEST(ContentFolder, WithoutContentOneLineNamesWhereItLookedAndContent) {
    TempDir dir;
    const fs::path bin = dir / "bin";
    fs::create_directories(bin / "content" / "art");  // a folder without collections is no content
    const auto [installed, beside] = app::contentCandidates(bin);
    EXPECT_EQ(findError("", bin), "no game content in " + installed.string() + " or " + beside.string() +
                                      ": name its folder with --content DIR");
    EXPECT_EQ(findError((dir / "nowhere").string(), bin),
              "--content: '" + (dir / "nowhere").string() + "' holds no game content (no art/collections.json)");
    // Even with no binary folder to search from, the message still points to --content.
    EXPECT_NE(findError("", {}).find("--content"), std::string::npos);
}

TEST(ContentFolder, AnUnreadableFolderSaysSo) {
    TempDir dir;
    const fs::path folder = dir / "locked";
    makeContent(folder);
    fs::permissions(folder, fs::perms::none);
    std::error_code error;
    // Probes whether the lock has any effect for this user; the error code overload reports a
    // refusal without throwing.
    const bool readable = fs::exists(folder / "art", error);
    const std::string found = findError(folder.string(), {});
    // Permissions return before the skip or the check below can end the test, since an ordinary
    // user cannot delete what is inside a locked folder.
    fs::permissions(folder, fs::perms::owner_all);
    if (readable) GTEST_SKIP() << "this user reads a folder without permissions (root)";
    EXPECT_EQ(found, "--content: '" + folder.string() + "': Permission denied");
}

TEST(ContentFolder, TheRunningBinaryKnowsItsFolder) {
    const fs::path folder = app::binaryFolder();
    // The running binary is the test program itself, so its own file name must be found in the
    // folder; renaming the program means changing it here.
    EXPECT_TRUE(fs::exists(folder / "app_tests")) << folder;
}

}  // namespace

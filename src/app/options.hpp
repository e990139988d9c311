#pragma once
// The command line of tinkerlane.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// An output path that means standard output.
inline constexpr const char* kStandardOutput = "-";
// Seconds of game time a headless run lasts without --seconds: it always ends.
inline constexpr double kHeadlessSeconds = 600;

struct TimedFile {
    double t;
    std::string path;
};

struct Options {
    bool help = false, version = false;  // either ends the reading of the command line
    bool headless = false;
    double dt = 1.0 / 60;
    std::optional<double> seconds;
    std::optional<int> exitOnScene;
    int scene = 0;
    std::string scenes;  // folder; empty: the content folder's scenes
    std::string content;
    std::string input, log, trace;
    std::vector<TimedFile> dumps, screenshots;
    std::uint64_t seed = 1;
    bool verbose = false;
    bool strict = false;
    bool autoplay = false;
    bool stats = false;
    std::string autoplayChoice;  // checked by autoplay::Choices::parse
    std::optional<int> loops;
    std::string record;
    // Window.
    bool fullscreen = false;
    int width = 1280, height = 720;
    std::string renderer;
    bool mute = false;
    // Ads.
    std::string ads = "sim";
    double adFill = 1;
    double adLatency = 0.5;
    bool adThreads = false;
    double adClose = 1.5;  // seconds a full-screen ad stays up headless
};

// Parses argv; on a bad argument, throws std::invalid_argument with a one-line message.
Options parseOptions(int argc, char** argv);
// The text of --help, from which the manual page is made too.
std::string usage();
// `value` as a one-line message may echo it: control characters escaped, cut after 200 characters.
std::string shownValue(std::string_view value);
// "tinkerlane" and the version number.
std::string version();

}  // namespace app

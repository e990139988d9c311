#pragma once
// The game's two fuzz targets as plain functions: the fuzz build hands them to libFuzzer
// (scene_file_fuzzer.cpp, input_timeline_fuzzer.cpp) and every build runs the kept inputs of
// fuzz/regressions through them (regressions_test.cpp).

#include <string>
#include <string_view>

namespace fuzz {

// What the game made of one input: taken, or refused with the one line a player would see.
struct Outcome {
    bool accepted = false;
    std::string error;
};

// A scene file from bytes, read and checked as the game reads its scenes; a file that passes is
// then played for a second of game time as the only scene of a headless game.
Outcome sceneFile(std::string_view bytes);

// A pointer timeline (--input) from bytes, played into a headless game for a few seconds of game
// time, from a scene the bytes pick.
Outcome inputTimeline(std::string_view bytes);

// Where a refusal must name the file it refuses: the scene target's and the input target's.
inline constexpr std::string_view kSceneFileName = "fuzzed.json";
std::string inputTimelinePath();

// Empty when the outcome keeps the game's rule for bad files: one line that starts with the
// file's name; otherwise what is wrong with it.
std::string breach(const Outcome& outcome, std::string_view file);
// For the fuzzers: a breach is a crash, reported on stderr.
void abortOnBreach(const Outcome& outcome, std::string_view file);

}  // namespace fuzz

#pragma once
// What the monkey and the soak share: the process's resident memory, and following a headless
// game frame by frame until the delivery scene is left (a playthrough's end).

#include <cstddef>
#include <functional>
#include <string>

#include "support/headless_game.hpp"

namespace harness {

// Resident memory of this process in bytes (Linux: /proc/self/statm); 0 where it cannot be read.
std::size_t residentBytes();

inline constexpr double kLongestPlaythrough = 600;  // game seconds; a playthrough takes under 250

// Frames, each after `beforeFrame`, until the game leaves its last scene (home or replay) or
// kLongestPlaythrough passes; `onLoad` sees each scene load. False when the time ran out.
bool playToTheEnd(testsupport::HeadlessGame& run, const std::function<void()>& beforeFrame,
                  const std::function<void()>& onLoad = {});

// Where the game stands, for a report: "scene 4 at 123.45 s".
std::string whereItStands(testsupport::HeadlessGame& run);

}  // namespace harness

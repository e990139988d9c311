#pragma once
// A monkey run: round after round, the game jumps to the next scene of its table (every scene
// in turn), the monkey plays there for a number of pointer events, and then the autoplay takes
// over from wherever the monkey left it and must finish the game: reach the delivery scene and
// leave it for home or replay.

#include <cstdint>
#include <string>

#include "monkey.hpp"

namespace harness {

struct MonkeySettings {
    std::uint64_t seed = 1;
    std::uint64_t events = 20000;  // pointer events in all
    std::uint64_t eventsPerRound = 2000;
    int firstScene = 0;      // the scene of round 0; round n plays in the scene after
    std::string trace;       // the run's trace file, if any
    bool keepGoing = false;  // after a takeover that did not finish, go on with the next round
};

struct MonkeyReport {
    MonkeyCounts counts;
    int rounds = 0;
    int unfinished = 0;  // rounds whose takeover did not finish the game
    std::uint64_t frames = 0;
    double gameSeconds = 0;
    std::string failure;  // the first fault; empty when every takeover finished the game
};

MonkeyReport runMonkey(const MonkeySettings& settings);

}  // namespace harness

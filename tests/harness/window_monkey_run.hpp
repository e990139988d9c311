#pragma once
// A windowed monkey run: the real game in a real window (SDL's event queue, the window's pointer
// routing, the speaker, the pause card, the ad overlay), played by the monkey through SDL events,
// round after round in every scene in turn; after each round the autoplay takes over from wherever
// the monkey left the game and must finish it. It runs in real time, so a run does not repeat
// exactly; its seed fixes the input, not the frames it lands on.

#include <cstdint>
#include <string>

#include "monkey.hpp"
#include "window_input.hpp"

namespace harness {

struct WindowMonkeySettings {
    std::uint64_t seed = 1;
    std::uint64_t events = 3000;  // the monkey's pointer events in all
    std::uint64_t eventsPerRound = 300;
    int width = 640, height = 360;    // window points
    int takeoverStepsPerFrame = 120;  // the autoplay's frames of game time for each window frame
};

struct WindowMonkeyReport {
    MonkeyCounts counts;
    WindowInputCounts input;
    int rounds = 0;
    std::uint64_t windowFrames = 0;
    double gameSeconds = 0;
    int urlsOpened = 0;   // by the rate star, held
    int exitCode = 0;     // the window's
    std::string failure;  // the first fault; empty when every takeover finished the game
};

WindowMonkeyReport runWindowMonkey(const WindowMonkeySettings& settings);

}  // namespace harness

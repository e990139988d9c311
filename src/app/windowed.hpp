#pragma once

#include <functional>

namespace engine {
class Platform;
}

namespace frontend {
class FrameStats;
}

namespace app {

class Game;

// Plays the game in a window until the player quits (or --seconds / --exit-on-scene end it).
int runWindowed(Game& game, frontend::FrameStats* stats = nullptr);

// A harness's hand in a windowed run (the windowed monkey): called before each frame, after the
// game's own (the SDL events it pushes are read at the next frame's start), and asked after each
// frame whether to stop. While `drivesPointer` says so, the window's pointer leaves the game's
// alone, as under --autoplay. `platform` stands in for the desktop's, so that no browser opens.
struct WindowDriver {
    std::function<void(double realDt)> beforeFrame;
    std::function<bool()> stop;
    std::function<bool()> drivesPointer;
    engine::Platform* platform = nullptr;
};
int runWindowedBy(Game& game, const WindowDriver& driver);

}  // namespace app

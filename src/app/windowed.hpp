#pragma once

namespace frontend {
class FrameStats;
}

namespace app {

class Game;

// Plays the game in a window until the player quits (or --seconds / --exit-on-scene end it).
int runWindowed(Game& game, frontend::FrameStats* stats = nullptr);

}  // namespace app

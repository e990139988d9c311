#pragma once

namespace app {

class Game;

// Plays the game in a window until the player quits (or --seconds / --exit-on-scene end it).
int runWindowed(Game& game);

}  // namespace app

#pragma once
// What the window needs to know of the game to make art before it is drawn (the front end makes
// a scene's art while the scene before it plays): where each scene can lead, and which sprites
// a step swaps to other art of their collection.

#include <span>

#include "frontend/scene_drawer.hpp"

namespace app {

// The scenes that `scene` can load, by build index: the next one, except the delivery scene,
// whose home button goes back to the main menu and whose replay button straight to the frame
// station. None for an index beyond the table.
std::span<const int> scenesAfter(int scene);

// The sprites of `scene` that its steps swap: the paint shop's car takes the colour picked.
std::span<const frontend::SpriteSwaps> spriteSwaps(int scene);

}  // namespace app

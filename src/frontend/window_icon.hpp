#pragma once
// The icon the desktop shows for the window: the game's own SVG icon, drawn at one size.

#include <string>

struct SDL_Window;

namespace frontend {

// Draws the content's art/icon.svg and gives it to the window; a missing or broken icon, or one
// that a link leads out of the content, is one warning, no more.
void setWindowIcon(SDL_Window* window, const std::string& contentFolder);

}  // namespace frontend

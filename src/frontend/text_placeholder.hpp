#pragma once
// Text drawn with no font to set it: a white box (tinted when drawn) about the size the text would
// take, so a scene shows where its words go even then.

#include <string_view>
#include <utility>

struct SDL_Surface;

namespace frontend {

// Width and height in pixels: lines `pixelSize` tall, broken at `wrapWidth` (0 keeps one line).
std::pair<int, int> placeholderTextSize(std::string_view text, int pixelSize, int wrapWidth);
// An outlined, lightly filled box of that size; null for empty text or when SDL fails.
SDL_Surface* placeholderText(std::string_view text, int pixelSize, int wrapWidth);

}  // namespace frontend

/*
 * Stands in for text when there is no font: estimates the size from the letter count, then draws a
 * translucent white box with a solid border. Sizing is separate so that measuring needs no
 * surface.
 */
#include "frontend/text_placeholder.hpp"

#include <algorithm>
#include <cmath>

#include <SDL.h>

namespace frontend {
namespace {

// DejaVu Sans Bold's measures, in pixel sizes: the mean advance of a letter and the line height.
constexpr double kLetterWidth = 0.62;
constexpr double kLineHeight = 1.17;
constexpr Uint8 kFillAlpha = 64;

// Skips UTF-8 continuation bytes (10xxxxxx), so a two-byte letter counts once.
int letters(std::string_view text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

std::pair<int, int> placeholderTextSize(std::string_view text, int pixelSize, int wrapWidth) {
    if (text.empty() || pixelSize <= 0) return {0, 0};
    int width = static_cast<int>(std::ceil(letters(text) * kLetterWidth * pixelSize));
    int lines = 1;
    if (wrapWidth > 0 && width > wrapWidth) {
        // Rounds up. Eleven letters at size 20 are 137 pixels wide; wrapped at 50 they take 3
        // lines, a box of 50 by 72.
        lines = (width + wrapWidth - 1) / wrapWidth;
        width = wrapWidth;
    }
    return {std::max(width, 1), lines * static_cast<int>(std::ceil(kLineHeight * pixelSize))};
}

// The caller owns the surface and frees it; null means empty text or a failed allocation.
SDL_Surface* placeholderText(std::string_view text, int pixelSize, int wrapWidth) {
    const auto [width, height] = placeholderTextSize(text, pixelSize, wrapWidth);
    if (width <= 0 || height <= 0) return nullptr;
    SDL_Surface* box = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!box) return nullptr;
    SDL_FillRect(box, nullptr, SDL_MapRGBA(box->format, 255, 255, 255, kFillAlpha));
    // One pixel for small text, 2 at size 24.
    const int edge = std::max(1, pixelSize / 12);
    const Uint32 white = SDL_MapRGBA(box->format, 255, 255, 255, 255);
    const SDL_Rect sides[] = {
        {0, 0, width, edge}, {0, height - edge, width, edge}, {0, 0, edge, height}, {width - edge, 0, edge, height}};
    for (const SDL_Rect& side : sides) SDL_FillRect(box, &side, white);
    return box;
}

}  // namespace frontend

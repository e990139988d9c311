#pragma once
// Translucent rectangles blended straight into the surface the software renderer draws into, to
// the byte as SDL's own blended fill does them, but many pixels at a time: SDL blends one pixel
// after the other, and a full-screen scrim cost as much as the rest of a frame.

#include <cstdint>
#include <span>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_FRect;
struct SDL_Color;

namespace frontend {

// Runs what `renderer` has queued, then blends `colour` over the rectangles (renderer coordinates,
// in its viewport and clip, as SDL_RenderFillRectF takes them) into `surface`, which the renderer
// draws into. False, with nothing drawn, where SDL must fill them itself: a surface of another
// format, a render target, a scale.
bool blendFill(SDL_Renderer* renderer, SDL_Surface* surface, std::span<const SDL_FRect> rects, SDL_Color colour);

// One row of 0xAARRGGBB pixels under `colour`: each channel c becomes c * (255 - a) / 255 plus the
// colour's own multiplied by a / 255, in whole numbers; the alpha byte likewise, or zero where
// `keepAlpha` is false (a surface without alpha).
void blendRow(std::uint32_t* row, int count, SDL_Color colour, bool keepAlpha);

}  // namespace frontend

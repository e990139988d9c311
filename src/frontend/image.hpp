#pragma once
// Pixels in memory before they become a texture: 32-bit ARGB words (SDL_PIXELFORMAT_ARGB8888,
// cairo's CAIRO_FORMAT_ARGB32 layout), straight alpha unless stated otherwise.

#include <cstdint>
#include <span>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace frontend {

struct Image {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;  // row by row, no padding
};

// cairo writes premultiplied colour; SDL blends straight colour.
void unpremultiply(std::span<std::uint32_t> pixels);

// The placeholder of last resort: a magenta and black checker.
Image magentaChecker(int width, int height);

// Whether every pixel is opaque, as a background's are.
bool isOpaque(std::span<const std::uint32_t> pixels);

// A texture for alpha blending, or null when the renderer refuses it.
SDL_Texture* makeTexture(SDL_Renderer* renderer, const Image& image);

// Whether the texture was made by makeTexture from an opaque image: where it lands on whole
// pixels it hides what lies under it, and may be copied there rather than blended.
bool isOpaqueTexture(SDL_Texture* texture);

}  // namespace frontend

/*
 * Prepares ARGB pixels for SDL and turns them into textures. Colour premultiplied by alpha is
 * first divided back in place, since the textures blend as straight alpha. While making a texture
 * the code scans its pixels once and marks an opaque one through its user data, so that later
 * questions about it need no pixels.
 */
#include "frontend/image.hpp"

#include <algorithm>

#include <SDL.h>

namespace frontend {
namespace {

// Only its address matters, as a mark no other pointer equals.
char opaqueMark;  // the user data of opaque textures

}  // namespace

void unpremultiply(std::span<std::uint32_t> pixels) {
    for (auto& p : pixels) {
        const std::uint32_t a = p >> 24;
        if (a == 0) {
            p = 0;
            continue;
        }
        if (a == 255) continue;
        // Half of a is added to round to nearest: c 64 at a 128 gives (16320 + 64) / 128 = 128.
        // The cap keeps a channel larger than its alpha from spilling into the next one.
        const auto channel = [a](std::uint32_t c) { return std::min<std::uint32_t>((c * 255 + a / 2) / a, 255); };
        p = (a << 24) | (channel((p >> 16) & 0xff) << 16) | (channel((p >> 8) & 0xff) << 8) | channel(p & 0xff);
    }
}

Image magentaChecker(int width, int height) {
    Image image{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    // At least 4, so a tiny image never divides by zero below.
    const int cell = std::max(4, std::min(width, height) / 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.pixels[static_cast<std::size_t>(y) * width + x] =
                ((x / cell + y / cell) % 2 == 0) ? 0xffff00ffu : 0xff000000u;
    return image;
}

bool isOpaque(std::span<const std::uint32_t> pixels) {
    return std::all_of(pixels.begin(), pixels.end(), [](std::uint32_t p) { return p >= 0xff000000u; });
}

SDL_Texture* makeTexture(SDL_Renderer* renderer, const Image& image) {
    if (image.width <= 0 || image.height <= 0) return nullptr;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    if (isOpaque(image.pixels)) SDL_SetTextureUserData(texture, &opaqueMark);
    return texture;
}

bool isOpaqueTexture(SDL_Texture* texture) { return texture && SDL_GetTextureUserData(texture) == &opaqueMark; }

}  // namespace frontend

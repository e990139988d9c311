/*
 * Maps a bitmap's address to a texture made from its pixels, with a weak reference that tells
 * whether the bitmap still lives. A hit needs both the address and a live reference; a miss prunes
 * dead entries before making the new texture. Pixels are not compared, so a changed picture needs
 * a new bitmap object.
 */
#include "frontend/bitmap_textures.hpp"

#include <cstddef>
#include <vector>

#include <SDL.h>

namespace frontend {
namespace {

SDL_Texture* makeTexture(SDL_Renderer* renderer, const engine::Bitmap& pixels) {
    // The buffer must hold exactly four bytes per pixel, 24 for a 2x3 bitmap, or the conversion
    // below would read past its end.
    if (pixels.width <= 0 || pixels.height <= 0 ||
        pixels.rgba.size() != static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height) * 4)
        return nullptr;
    // In the art's own format, which the software renderer scales without buffers of its own (drawQuad).
    std::vector<Uint32> argb(static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height));
    if (SDL_ConvertPixels(pixels.width, pixels.height, SDL_PIXELFORMAT_RGBA32, pixels.rgba.data(), pixels.width * 4,
                          SDL_PIXELFORMAT_ARGB8888, argb.data(), pixels.width * 4) != 0)
        return nullptr;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, argb.data(), pixels.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

}  // namespace

BitmapTextures::~BitmapTextures() {
    for (auto& [key, entry] : entries_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

SDL_Texture* BitmapTextures::texture(const std::shared_ptr<const engine::Bitmap>& pixels) {
    if (!pixels) return nullptr;
    // A new bitmap can sit at a dead one's address, and the expired reference keeps it from
    // getting the old texture. A null texture is returned as well, so refused pixels are not
    // retried while they live.
    if (auto it = entries_.find(pixels.get()); it != entries_.end() && !it->second.pixels.expired())
        return it->second.texture;
    // Must come before the assignment below: overwriting a dead entry at the same address would
    // lose its texture without destroying it.
    prune();
    SDL_Texture* made = makeTexture(renderer_, *pixels);
    entries_[pixels.get()] = {pixels, made};
    return made;
}

void BitmapTextures::prune() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->second.pixels.expired()) {
            ++it;
            continue;
        }
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = entries_.erase(it);
    }
}

}  // namespace frontend

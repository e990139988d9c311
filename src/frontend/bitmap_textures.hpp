#pragma once
// Textures of the pixels an image element holds (engine::Bitmap), made on first draw and kept
// while those pixels live; the texture of pixels that are gone is freed at the next draw.

#include <map>
#include <memory>

#include "engine/components.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace frontend {

class BitmapTextures {
public:
    explicit BitmapTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~BitmapTextures();
    BitmapTextures(const BitmapTextures&) = delete;
    BitmapTextures& operator=(const BitmapTextures&) = delete;

    // Null for empty or malformed pixels, or when the renderer refuses them.
    SDL_Texture* texture(const std::shared_ptr<const engine::Bitmap>& pixels);
    // Frees the textures of pixels nobody holds any more; once a frame.
    void prune();

private:
    struct Entry {
        std::weak_ptr<const engine::Bitmap> pixels;  // an address is only reused once these are gone
        SDL_Texture* texture;
    };

    SDL_Renderer* renderer_;
    std::map<const engine::Bitmap*, Entry> entries_;
};

}  // namespace frontend

#pragma once
// Draws the scene the engine holds: background, sprites and particles in draw order
// (Engine::sortForDrawing), then the interface canvas's images and texts over them. Hidden objects
// (not active, themselves or through a parent) are not drawn. The button the pointer holds is
// drawn pressed, with its children, and a hold button's ring of lamps over the sprites.

#include <span>
#include <string_view>
#include <vector>

#include "engine/engine.hpp"
#include "frontend/art_cache.hpp"
#include "frontend/bitmap_textures.hpp"
#include "frontend/particle_drawer.hpp"
#include "frontend/raster_size.hpp"
#include "frontend/text_cache.hpp"
#include "frontend/view_mapping.hpp"

struct SDL_Renderer;

namespace frontend {

class CopyBuffers;

// A sprite that a step of its scene swaps to other art of its own collection (a car painted):
// the names it may take.
struct SpriteSwaps {
    std::string_view object;
    std::span<const std::string_view> names;
};

class SceneDrawer {
public:
    // `buffers`, where given, draw scaled and turned art (drawQuad).
    SceneDrawer(SDL_Renderer* renderer, ArtCache& art, TextCache& text, CopyBuffers* buffers = nullptr);

    // Into the renderer's current viewport, which is the view of `viewport` pixels. The first draw
    // of a scene rasterises all its art at the sizes it stands at (prepare), so that later frames
    // find it made; it returns true, and the art cache has started the scene (ArtCache::startScene).
    bool draw(const engine::Engine& engine, engine::Vec2 viewport);
    // Rasterises the art of every object of the scene, shown or not, at its present size.
    void prepare(const engine::Engine& engine, const ViewMapping& view);
    // The same lookups without starting the scene: under ArtCache::Ahead, to have the art of a
    // scene not yet drawn made meanwhile.
    void prepareArt(const engine::Engine& engine, const ViewMapping& view);
    // Rasterises what one object of a scene file will draw, at its `worldScale`, and its children's.
    void prepare(const engine::ObjectData& object, engine::Vec2 worldScale,
                 const engine::SpriteCollections& collections, float pixelsPerUnit);
    // Rasterises the art `name` of its collection that a sprite of the scene may be swapped to,
    // at the sprite's present size.
    void prepareSwap(const engine::Engine& engine, std::string_view object, std::string_view name, float pixelsPerUnit);

private:
    SDL_Texture* spriteTexture(const engine::Sprite& sprite, const engine::SpriteCollections& collections,
                               RasterSize size);
    SDL_Texture* imageTexture(const engine::CanvasImage& image, float pixelsPerUnit, engine::Vec2 scale,
                              engine::Vec2& drawnSize);
    bool coversView(const engine::Engine& engine, const engine::GameObject& object, const ViewMapping& view);
    void drawSprite(const engine::Engine& engine, const engine::GameObject& object, const ViewMapping& view);
    void drawHoldRing(const engine::Engine& engine, const ViewMapping& view);
    void drawImage(const engine::GameObject& object, const ViewMapping& view);
    void drawText(const engine::GameObject& object, const ViewMapping& view);

    SDL_Renderer* renderer_;
    CopyBuffers* buffers_;
    ArtCache& art_;
    TextCache& text_;
    BitmapTextures bitmaps_;
    ParticleDrawer particles_;
    std::vector<const engine::GameObject*> order_;  // kept between frames: no allocation when steady
    std::string imageArt_;                          // likewise
    int preparedScene_ = -1;                        // with the frame it loaded at, as a scene may load again (F5)
    std::uint64_t preparedLoad_ = 0;
    float preparedPixelsPerUnit_ = 0;
    const engine::GameObject* held_ = nullptr;  // drawn pressed, with its children
};

// The largest rectangle of `aspect` (width / height) that fits in `box`, centred on it.
engine::Vec2 fitInside(engine::Vec2 box, float aspect);

// The art file a canvas image's texture names: a path under content/art, ".svg" when it has no extension.
std::string imageArt(const std::string& texture);

}  // namespace frontend

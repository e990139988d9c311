/*
 * Declares the canvas that carries out overlay drawing calls with an SDL renderer, the text and
 * art caches and the sprite collections. It owns none of them.
 */
#pragma once
// The overlay drawing API on an SDL renderer whose viewport is the view.

#include "engine/sprite_collections.hpp"
#include "frontend/art_cache.hpp"
#include "frontend/overlay.hpp"
#include "frontend/text_cache.hpp"

struct SDL_Renderer;

namespace frontend {

class CopyBuffers;

class SdlOverlayCanvas : public OverlayCanvas {
public:
    // Everything passed in must outlive the canvas. The viewport's size is read only here, so a
    // resized view needs a new canvas.
    SdlOverlayCanvas(SDL_Renderer* renderer, TextCache& text, ArtCache& art,
                     const engine::SpriteCollections& collections, engine::Vec2 viewportPixels,
                     CopyBuffers* buffers = nullptr);

    engine::Vec2 size() const override { return {kOverlayHeight * aspect_, kOverlayHeight}; }
    void fillRoundedRect(const OverlayRect& rect, float radius, engine::Colour colour) override;
    // The defaults for weight and align stand only in OverlayCanvas, so calls that omit them must
    // go through that type.
    void text(std::string_view text, const OverlayRect& box, float size, engine::Colour colour, TextWeight weight,
              TextAlign align) override;
    engine::Vec2 measureText(std::string_view text, float size, TextWeight weight) override;
    void sprite(const std::string& collection, const std::string& name, const OverlayRect& box,
                engine::Colour tint) override;

private:
    SDL_Renderer* renderer_;
    // May be null; translucent fills then go straight to SDL.
    CopyBuffers* buffers_;
    TextCache& text_;
    ArtCache& art_;
    const engine::SpriteCollections& collections_;
    float scale_;  // pixels per overlay unit
    float aspect_;
};

// Overlay units for a point in view pixels.
engine::Vec2 viewToOverlay(engine::Vec2 viewPixel, engine::Vec2 viewportPixels);

}  // namespace frontend

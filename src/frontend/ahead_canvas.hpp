#pragma once
// An overlay canvas that draws nothing: its texts and sprites are only made, in the caches the
// frame's own canvas (SdlOverlayCanvas) finds them in, at the sizes that one draws them at.

#include "engine/sprite_collections.hpp"
#include "frontend/art_cache.hpp"
#include "frontend/overlay.hpp"
#include "frontend/text_cache.hpp"

namespace frontend {

class AheadCanvas : public OverlayCanvas {
public:
    AheadCanvas(TextCache& text, ArtCache& art, const engine::SpriteCollections& collections,
                engine::Vec2 viewportPixels);

    engine::Vec2 size() const override { return {kOverlayHeight * aspect_, kOverlayHeight}; }
    void fillRoundedRect(const OverlayRect&, float, engine::Colour) override {}
    void text(std::string_view text, const OverlayRect& box, float size, engine::Colour colour, TextWeight weight,
              TextAlign align) override;
    engine::Vec2 measureText(std::string_view text, float size, TextWeight weight) override;
    void sprite(const std::string& collection, const std::string& name, const OverlayRect& box,
                engine::Colour tint) override;

private:
    TextCache& text_;
    ArtCache& art_;
    const engine::SpriteCollections& collections_;
    float scale_;  // pixels per overlay unit
    float aspect_;
};

}  // namespace frontend

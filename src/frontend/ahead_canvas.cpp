/*
 * Turns overlay text and sprite calls into cache requests, scaling overlay units to whole pixels
 * first, since the caches are asked by pixel size. Colours, alignment and a text's box play no
 * part in what is requested. At a scale of 1.5, text of size 20 is requested at 30 pixels.
 */
#include "frontend/ahead_canvas.hpp"

#include <algorithm>
#include <cmath>

namespace frontend {
namespace {

FontFace face(TextWeight weight) { return weight == TextWeight::Bold ? FontFace::Bold : FontFace::Regular; }

}  // namespace

// A viewport of no height gives a scale of 0 and falls back to a 16:9 aspect, so nothing is
// divided by zero.
AheadCanvas::AheadCanvas(TextCache& text, ArtCache& art, const engine::SpriteCollections& collections,
                         engine::Vec2 viewportPixels)
    : text_(text),
      art_(art),
      collections_(collections),
      scale_(viewportPixels.y / kOverlayHeight),
      aspect_(viewportPixels.y > 0 ? viewportPixels.x / viewportPixels.y : 16.0f / 9) {}

void AheadCanvas::text(std::string_view text, const OverlayRect&, float size, engine::Colour, TextWeight weight,
                       TextAlign) {
    text_.get(text, face(weight), static_cast<int>(std::lround(size * scale_)));
}

engine::Vec2 AheadCanvas::measureText(std::string_view text, float size, TextWeight weight) {
    const auto [w, h] = text_.measure(std::string(text), face(weight), static_cast<int>(std::lround(size * scale_)));
    // Measured in pixels and divided back into overlay units; without a positive scale the answer
    // is zero.
    return scale_ > 0 ? engine::Vec2{static_cast<float>(w) / scale_, static_cast<float>(h) / scale_} : engine::Vec2{};
}

void AheadCanvas::sprite(const std::string& collection, const std::string& name, const OverlayRect& box,
                         engine::Colour) {
    const float x0 = box.x * scale_, y0 = box.y * scale_, x1 = (box.x + box.w) * scale_, y1 = (box.y + box.h) * scale_;
    // The scaled edges are subtracted before rounding: at scale 1.5 a box at x 0 and 33 wide asks
    // for 50 pixels (49.5 rounded). An empty box still asks for one pixel each way.
    const RasterSize size{std::max(1, static_cast<int>(std::lround(x1 - x0))),
                          std::max(1, static_cast<int>(std::lround(y1 - y0)))};
    const std::string& art = collections_.art(collection, name);
    if (art.empty())
        art_.placeholder("sprite '" + name + "' of collection '" + collection + "'", size);
    else
        art_.texture(art, size);
}

}  // namespace frontend

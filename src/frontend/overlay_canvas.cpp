/*
 * Draws the overlays' shapes, texts and sprites by scaling overlay units to view pixels and
 * handing the result to SDL. Texts and art are fetched from their caches at the pixel size they
 * will have on the screen, then drawn as quads; rounded rectangles become rows of fills. The
 * optional copy buffers go along with the quads and give translucent fills another way to blend.
 * viewToOverlay goes the opposite way, for pointer positions.
 */
#include "frontend/overlay_canvas.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <string>

#include <SDL.h>

#include "frontend/blend_fill.hpp"
#include "frontend/copy_buffers.hpp"
#include "frontend/quad.hpp"
#include "frontend/rounded_rows.hpp"

namespace frontend {
namespace {

SDL_Color toSdlColour(engine::Colour c) {
    // Clamped before the cast, since a float outside a byte's range has no defined conversion. The
    // half rounds to nearest: 0.5 becomes 128.
    auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

FontFace face(TextWeight weight) { return weight == TextWeight::Bold ? FontFace::Bold : FontFace::Regular; }

}  // namespace

engine::Vec2 viewToOverlay(engine::Vec2 viewPixel, engine::Vec2 viewportPixels) {
    // In a view 1080 pixels tall the scale is 2/3, so pixel 540 is unit 360. The width needs no
    // scale of its own because units are square.
    const float scale = viewportPixels.y > 0 ? kOverlayHeight / viewportPixels.y : 1;
    return {viewPixel.x * scale, viewPixel.y * scale};
}

SdlOverlayCanvas::SdlOverlayCanvas(SDL_Renderer* renderer, TextCache& text, ArtCache& art,
                                   const engine::SpriteCollections& collections, engine::Vec2 viewportPixels,
                                   CopyBuffers* buffers)
    : renderer_(renderer),
      buffers_(buffers),
      text_(text),
      art_(art),
      collections_(collections),
      scale_(viewportPixels.y / kOverlayHeight),
      aspect_(viewportPixels.y > 0 ? viewportPixels.x / viewportPixels.y : 16.0f / 9) {}

// As rows of rectangles (rounded_rows.hpp): the software renderer blends rectangles in place, where
// it would blend every triangle of a fan through a surface of its own.
void SdlOverlayCanvas::fillRoundedRect(const OverlayRect& rect, float radius, engine::Colour colour) {
    // Judged after rounding to a byte, so an alpha too faint to reach 1 draws nothing and one that
    // rounds to 255 skips blending.
    const SDL_Color c = toSdlColour(colour);
    if (c.a == 0) return;
    const RoundedRows rows(rect.x * scale_, rect.y * scale_, (rect.x + rect.w) * scale_, (rect.y + rect.h) * scale_,
                           radius * scale_);
    const std::span<const SDL_FRect> drawn = rows.rows();
    // Translucent rows go to blendFill first when there are buffers. If it returns false, SDL
    // draws the same rows below.
    if (c.a != 255 && buffers_ && blendFill(renderer_, buffers_->surface(), drawn, c)) return;
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    // One at a time: SDL copies a longer list through the heap.
    for (const SDL_FRect& row : drawn) SDL_RenderFillRectF(renderer_, &row);
}

void SdlOverlayCanvas::text(std::string_view text, const OverlayRect& box, float size, engine::Colour colour,
                            TextWeight weight, TextAlign align) {
    // The font size is a whole number of pixels: 24 units in a view 1080 tall ask for 36.
    const TextTexture t = text_.get(text, face(weight), static_cast<int>(std::lround(size * scale_)));
    if (!t.texture) return;
    // The texture's size is already in pixels, so only the box is scaled. Text wider than its box
    // runs over the edges, as nothing here clips or shrinks it.
    const float w = static_cast<float>(t.width), h = static_cast<float>(t.height);
    const float left = align == TextAlign::Left    ? box.x * scale_
                       : align == TextAlign::Right ? (box.x + box.w) * scale_ - w
                                                   : (box.x + box.w / 2) * scale_ - w / 2;
    const float top = (box.y + box.h / 2) * scale_ - h / 2;
    drawQuad(renderer_, t.texture, {{{left, top}, {left + w, top}, {left + w, top + h}, {left, top + h}}}, colour,
             buffers_);
}

engine::Vec2 SdlOverlayCanvas::measureText(std::string_view text, float size, TextWeight weight) {
    // Rounds the size just as text() does, so the measure is of the text as drawn, turned back
    // into units. A view without height gives zero instead of a division by zero.
    const auto [w, h] = text_.measure(std::string(text), face(weight), static_cast<int>(std::lround(size * scale_)));
    return scale_ > 0 ? engine::Vec2{static_cast<float>(w) / scale_, static_cast<float>(h) / scale_} : engine::Vec2{};
}

void SdlOverlayCanvas::sprite(const std::string& collection, const std::string& name, const OverlayRect& box,
                              engine::Colour tint) {
    const float x0 = box.x * scale_, y0 = box.y * scale_, x1 = (box.x + box.w) * scale_, y1 = (box.y + box.h) * scale_;
    // Art is asked for in whole pixels, at least 1 x 1 even for an empty box, while the quad keeps
    // its unrounded edges.
    const RasterSize size{std::max(1, static_cast<int>(std::lround(x1 - x0))),
                          std::max(1, static_cast<int>(std::lround(y1 - y0)))};
    const std::string& art = collections_.art(collection, name);
    // A sprite the collections have no art for shows a placeholder labelled with both names, so
    // the gap is visible on the screen.
    SDL_Texture* texture = art.empty()
                               ? art_.placeholder("sprite '" + name + "' of collection '" + collection + "'", size)
                               : art_.texture(art, size);
    drawQuad(renderer_, texture, {{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}}, tint, buffers_);
}

}  // namespace frontend

#include "frontend/overlay_canvas.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "frontend/quad.hpp"

namespace frontend {
namespace {

constexpr int kArcSegments = 8;

FontFace face(TextWeight weight) { return weight == TextWeight::Bold ? FontFace::Bold : FontFace::Regular; }

}  // namespace

engine::Vec2 viewToOverlay(engine::Vec2 viewPixel, engine::Vec2 viewportPixels) {
    const float scale = viewportPixels.y > 0 ? kOverlayHeight / viewportPixels.y : 1;
    return {viewPixel.x * scale, viewPixel.y * scale};
}

SdlOverlayCanvas::SdlOverlayCanvas(SDL_Renderer* renderer, TextCache& text, ArtCache& art,
                                   const engine::SpriteCollections& collections, engine::Vec2 viewportPixels)
    : renderer_(renderer), text_(text), art_(art), collections_(collections), scale_(viewportPixels.y / kOverlayHeight),
      aspect_(viewportPixels.y > 0 ? viewportPixels.x / viewportPixels.y : 16.0f / 9) {}

void SdlOverlayCanvas::fillRoundedRect(const OverlayRect& rect, float radius, engine::Colour colour) {
    const float r = std::clamp(radius, 0.0f, std::min(rect.w, rect.h) / 2) * scale_;
    const float x0 = rect.x * scale_, y0 = rect.y * scale_, x1 = (rect.x + rect.w) * scale_, y1 = (rect.y + rect.h) * scale_;
    // Corner centres clockwise from the top-left, each with its quarter arc.
    const std::array<engine::Vec2, 4> centres{{{x0 + r, y0 + r}, {x1 - r, y0 + r}, {x1 - r, y1 - r}, {x0 + r, y1 - r}}};
    std::array<engine::Vec2, 4 * (kArcSegments + 1)> outline;
    std::size_t n = 0;
    for (std::size_t corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= kArcSegments; ++i) {
            const float angle = std::numbers::pi_v<float> * (1 + static_cast<float>(corner) / 2 +
                                                              static_cast<float>(i) / (2 * kArcSegments));
            outline[n++] = {centres[corner].x + r * std::cos(angle), centres[corner].y + r * std::sin(angle)};
        }
    fillConvex(renderer_, outline, colour);
}

void SdlOverlayCanvas::text(std::string_view text, const OverlayRect& box, float size, engine::Colour colour,
                            TextWeight weight, TextAlign align) {
    const TextTexture t = text_.get(std::string(text), face(weight), static_cast<int>(std::lround(size * scale_)));
    if (!t.texture) return;
    const float w = static_cast<float>(t.width), h = static_cast<float>(t.height);
    const float left = align == TextAlign::Left    ? box.x * scale_
                       : align == TextAlign::Right ? (box.x + box.w) * scale_ - w
                                                   : (box.x + box.w / 2) * scale_ - w / 2;
    const float top = (box.y + box.h / 2) * scale_ - h / 2;
    drawQuad(renderer_, t.texture, {{{left, top}, {left + w, top}, {left + w, top + h}, {left, top + h}}}, colour);
}

engine::Vec2 SdlOverlayCanvas::measureText(std::string_view text, float size, TextWeight weight) {
    const auto [w, h] = text_.measure(std::string(text), face(weight), static_cast<int>(std::lround(size * scale_)));
    return scale_ > 0 ? engine::Vec2{static_cast<float>(w) / scale_, static_cast<float>(h) / scale_} : engine::Vec2{};
}

void SdlOverlayCanvas::sprite(const std::string& collection, const std::string& name, const OverlayRect& box,
                              engine::Colour tint) {
    const float x0 = box.x * scale_, y0 = box.y * scale_, x1 = (box.x + box.w) * scale_, y1 = (box.y + box.h) * scale_;
    const RasterSize size{std::max(1, static_cast<int>(std::lround(x1 - x0))),
                          std::max(1, static_cast<int>(std::lround(y1 - y0)))};
    const std::string& art = collections_.art(collection, name);
    SDL_Texture* texture = art.empty()
                               ? art_.placeholder("sprite '" + name + "' of collection '" + collection + "'", size)
                               : art_.texture(art, size);
    drawQuad(renderer_, texture, {{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}}, tint);
}

}  // namespace frontend

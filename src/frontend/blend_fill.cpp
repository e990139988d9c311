/*
 * Blends one colour over rectangles by writing straight into the surface's pixels instead of going
 * through SDL's draw calls. blendFill() first checks that the target, format and scale are ones it
 * handles, then clips each rectangle and hands its rows to blendRow(). False means nothing was
 * drawn and the caller must fill by other means; true also covers fills clipped away entirely.
 */
#include "frontend/blend_fill.hpp"

#include <algorithm>
#include <bit>
#include <cstring>

#include <SDL.h>

namespace frontend {
namespace {

// x / 255 for x up to 255 * 255, without a division.
constexpr unsigned divide255(unsigned x) { return (x + 1 + (x >> 8)) >> 8; }

// Where SDL's software renderer puts a filled rectangle: truncated to whole pixels, at least one
// wide and high, moved by the viewport.
SDL_Rect onSurface(const SDL_FRect& r, const SDL_Rect& viewport) {
    // The casts cut towards zero: x 10.7 lands on 10, and a width of 0.4 becomes 1.
    return {static_cast<int>(r.x) + viewport.x, static_cast<int>(r.y) + viewport.y, std::max(static_cast<int>(r.w), 1),
            std::max(static_cast<int>(r.h), 1)};
}

}  // namespace

// Four pixels at a time, their sixteen bytes (blue first, where the low byte comes first) widened
// to sixteen 16-bit words: a byte times 255 fits in one.
void blendRow(std::uint32_t* row, int count, SDL_Color colour, bool keepAlpha) {
    using Bytes = std::uint8_t __attribute__((vector_size(16)));
    using Words = std::uint16_t __attribute__((vector_size(32)));
    const unsigned a = colour.a;
    // Without keepAlpha both the factor and the addend for alpha are 0, so that byte is written as
    // 0.
    const auto keep = static_cast<std::uint16_t>(255 - a), keepA = keepAlpha ? keep : std::uint16_t{0};
    // The colour's share is the same for every pixel, so it is worked out once. With colour 200
    // and alpha 128 it is 100; an old value of 100 keeps 49 (100 * 127 / 255), giving 149. The two
    // shares never add up to more than 255, so no channel spills into the next.
    const auto addB = static_cast<std::uint16_t>(divide255(colour.b * a)),
               addG = static_cast<std::uint16_t>(divide255(colour.g * a)),
               addR = static_cast<std::uint16_t>(divide255(colour.r * a)),
               addA = keepAlpha ? static_cast<std::uint16_t>(a) : std::uint16_t{0};
    const Words keeps{keep, keep, keep, keepA, keep, keep, keep, keepA,
                      keep, keep, keep, keepA, keep, keep, keep, keepA};
    const Words adds{addB, addG, addR, addA, addB, addG, addR, addA, addB, addG, addR, addA, addB, addG, addR, addA};
    int i = 0;
    // On a big-endian machine the byte order above would not hold, so the plain loop below does
    // the whole row. Otherwise it does the rest: of 10 pixels, the last 2.
    for (; std::endian::native == std::endian::little && i + 4 <= count; i += 4) {
        Bytes in;
        // Copied rather than cast, as a row may start at an address not aligned to 16 bytes.
        std::memcpy(&in, row + i, sizeof in);
        Words x = __builtin_convertvector(in, Words) * keeps;
        // divide255() written out for vectors; at its largest, 65025 + 1 + 254, the sum still fits
        // in 16 bits.
        x = ((x + 1 + (x >> 8)) >> 8) + adds;
        const Bytes out = __builtin_convertvector(x, Bytes);
        std::memcpy(row + i, &out, sizeof out);
    }
    for (; i < count; ++i) {
        const std::uint32_t p = row[i];
        const std::uint32_t r = divide255(((p >> 16) & 0xff) * keep) + addR;
        const std::uint32_t g = divide255(((p >> 8) & 0xff) * keep) + addG;
        const std::uint32_t b = divide255((p & 0xff) * keep) + addB;
        const std::uint32_t alpha = divide255((p >> 24) * keepA) + addA;
        row[i] = (alpha << 24) | (r << 16) | (g << 8) | b;
    }
}

bool blendFill(SDL_Renderer* renderer, SDL_Surface* surface, std::span<const SDL_FRect> rects, SDL_Color colour) {
    if (!surface || SDL_GetRenderTarget(renderer)) return false;
    const Uint32 format = surface->format->format;
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) return false;
    float sx = 0, sy = 0;
    SDL_RenderGetScale(renderer, &sx, &sy);
    if (sx != 1 || sy != 1) return false;
    // Draws still queued in the renderer have to reach the surface first, or they would later land
    // on top of this fill.
    SDL_RenderFlush(renderer);
    SDL_Rect viewport{}, clip{};
    SDL_RenderGetViewport(renderer, &viewport);
    if (SDL_RenderIsClipEnabled(renderer)) {
        SDL_RenderGetClipRect(renderer, &clip);
        // SDL gives the clip rectangle relative to the viewport, while the pixels are addressed
        // from the surface's corner.
        clip.x += viewport.x;
        clip.y += viewport.y;
        if (!SDL_IntersectRect(&viewport, &clip, &clip)) return true;
    } else {
        clip = viewport;
    }
    const SDL_Rect whole{0, 0, surface->w, surface->h};
    // Keeps the writes inside the surface's memory even where the viewport reaches beyond it.
    if (!SDL_IntersectRect(&whole, &clip, &clip)) return true;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    const bool keepAlpha = format == SDL_PIXELFORMAT_ARGB8888;
    // Blended one after another, so where two rectangles overlap the colour is applied twice.
    for (const SDL_FRect& r : rects) {
        const SDL_Rect placed = onSurface(r, viewport);
        SDL_Rect shown{};
        if (!SDL_IntersectRect(&placed, &clip, &shown)) continue;
        for (int y = shown.y; y < shown.y + shown.h; ++y) {
            // The pitch is in bytes and may be more than four times the width, so rows are stepped
            // by bytes before the cast to pixels.
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(surface->pixels) +
                                                         static_cast<std::ptrdiff_t>(y) * surface->pitch);
            blendRow(row + shown.x, shown.w, colour, keepAlpha);
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return true;
}

}  // namespace frontend

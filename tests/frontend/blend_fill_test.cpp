/*
 * Holds blendFill to SDL's own software blending, byte for byte. The first test draws the same
 * rectangles on two Targets made alike, one through SDL and one through blendFill, and counts the
 * pixels that differ. The second gives blendFill surfaces and renderer states it must refuse by
 * returning false, which leaves the drawing to SDL.
 */
#include "frontend/blend_fill.hpp"

#include <cstring>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

namespace frontend {
namespace {

// A surface of varied pixels and a software renderer over it, with the view and clip a frame sets.
struct Target {
    SDL_Surface* surface;
    SDL_Renderer* renderer;

    Target(Uint32 format, SDL_Rect viewport, SDL_Rect clip) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 120, 32, format);
        auto* pixels = static_cast<Uint32*>(surface->pixels);
        // The seed is fixed, so two Targets built with the same arguments start from identical
        // pixels. The unsigned arithmetic wraps at 32 bits, which is well defined.
        Uint32 seed = 12345;
        for (int i = 0; i < surface->w * surface->h; ++i) {
            seed = seed * 1664525 + 1013904223;
            pixels[i] = seed;
        }
        renderer = SDL_CreateSoftwareRenderer(surface);
        SDL_RenderSetViewport(renderer, &viewport);
        SDL_RenderSetClipRect(renderer, &clip);
        // Something queued before the fill, which must land under it.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 10, 200, 30, 255);
        const SDL_Rect under{5, 5, 40, 30};
        SDL_RenderFillRect(renderer, &under);
    }
    ~Target() {
        // The renderer draws into the surface, so it goes first.
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    std::vector<Uint32> pixels() {
        // SDL may hold draw commands in a queue; presenting runs them, so the copy taken below
        // includes the fills.
        SDL_RenderPresent(renderer);
        const auto* p = static_cast<const Uint32*>(surface->pixels);
        return {p, p + surface->w * surface->h};
    }
};

// Rectangles as the overlay's rounded ones come: fractional, thinner than a pixel, partly or wholly
// outside the view, and the whole view.
std::vector<SDL_FRect> awkwardRects() {
    std::vector<SDL_FRect> rects{{0, 0, 200, 120},
                                 {10.5f, 3.25f, 50.75f, 20.5f},
                                 {-7.6f, -3.2f, 30.3f, 12.9f},
                                 {150.2f, 90.9f, 80, 60},
                                 {20.3f, 40.7f, 0.4f, 0.6f},
                                 {300, 300, 10, 10},
                                 {33.9f, 60.1f, 100.2f, 0.9f},
                                 {50, 50, 30, 0},
                                 {60, 20, 0, 10}};
    // Twelve strips, each starting where the last ends: the first covers y 70 to 71.3, the next
    // 71.3 to 72.6. Shared edges fall inside pixels, where a different rounding would leave a gap
    // or blend a row twice. Both sides move in by 0.37 a strip, as down a rounded corner.
    for (int i = 0; i < 12; ++i) {
        const float f = static_cast<float>(i);
        rects.push_back({40 + f * 0.37f, 70 + f * 1.3f, 60 - f * 0.74f, 1.3f});
    }
    return rects;
}

TEST(BlendFill, BlendsToTheByteAsSdlDoesOnEitherSurfaceInAnyViewAndClip) {
    struct Case {
        Uint32 format;
        SDL_Rect viewport, clip;
    };
    // A clip is relative to its viewport: in the last case it starts at surface pixel (16 + 20, 9
    // + 10) = (36, 19), and its height of 200 runs past the view's 100.
    const Case cases[] = {{SDL_PIXELFORMAT_ARGB8888, {0, 0, 200, 120}, {0, 0, 200, 120}},
                          {SDL_PIXELFORMAT_RGB888, {0, 0, 200, 120}, {0, 0, 200, 120}},
                          {SDL_PIXELFORMAT_ARGB8888, {16, 9, 168, 100}, {0, 0, 168, 100}},
                          {SDL_PIXELFORMAT_RGB888, {16, 9, 168, 100}, {20, 10, 60, 200}}};
    // Every colour is translucent, with alphas from 1 to 254, so each result depends on how the
    // blend rounds.
    const SDL_Color colours[] = {{13, 15, 26, 245},  {33, 38, 51, 235}, {43, 36, 64, 153},
                                 {255, 255, 255, 1}, {0, 0, 0, 254},    {250, 204, 26, 128}};
    for (const Case& c : cases)
        for (const SDL_Color colour : colours) {
            Target sdl(c.format, c.viewport, c.clip), ours(c.format, c.viewport, c.clip);
            const std::vector<SDL_FRect> rects = awkwardRects();
            SDL_SetRenderDrawBlendMode(sdl.renderer, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(sdl.renderer, colour.r, colour.g, colour.b, colour.a);
            for (const SDL_FRect& r : rects) SDL_RenderFillRectF(sdl.renderer, &r);
            // Only SDL's side had its blend mode and draw colour set above; blendFill gets its
            // colour as an argument.
            ASSERT_TRUE(blendFill(ours.renderer, ours.surface, rects, colour));
            const std::vector<Uint32> expected = sdl.pixels(), got = ours.pixels();
            std::size_t differ = 0;
            // Counting first gives one failure for a case and colour instead of up to 24000, one
            // for each pixel.
            for (std::size_t i = 0; i < expected.size(); ++i) differ += expected[i] != got[i];
            EXPECT_EQ(differ, 0u) << "format " << SDL_GetPixelFormatName(c.format) << ", viewport x " << c.viewport.x
                                  << ", colour alpha " << int(colour.a);
        }
}

TEST(BlendFill, LeavesToSdlWhatItCannotDrawTheSameWay) {
    Target target(SDL_PIXELFORMAT_ARGB8888, {0, 0, 200, 120}, {0, 0, 200, 120});
    const SDL_FRect rect{0, 0, 10, 10};
    const SDL_Color colour{1, 2, 3, 100};
    EXPECT_FALSE(blendFill(target.renderer, nullptr, {&rect, 1}, colour));
    SDL_Surface* other = SDL_CreateRGBSurfaceWithFormat(0, 20, 20, 32, SDL_PIXELFORMAT_ABGR8888);
    EXPECT_FALSE(blendFill(target.renderer, other, {&rect, 1}, colour));
    SDL_FreeSurface(other);
    SDL_RenderSetScale(target.renderer, 2, 2);
    EXPECT_FALSE(blendFill(target.renderer, target.surface, {&rect, 1}, colour));
    // Each obstacle is undone before the next, so a refusal can come only from the one being
    // tried.
    SDL_RenderSetScale(target.renderer, 1, 1);
    SDL_Texture* texture = SDL_CreateTexture(target.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 8, 8);
    SDL_SetRenderTarget(target.renderer, texture);
    EXPECT_FALSE(blendFill(target.renderer, target.surface, {&rect, 1}, colour));
    SDL_SetRenderTarget(target.renderer, nullptr);
    SDL_DestroyTexture(texture);
}

}  // namespace
}  // namespace frontend

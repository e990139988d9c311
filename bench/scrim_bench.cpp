// A full-screen scrim at 1280x720, as a full-screen ad draws one over the game: blended by SDL's
// software renderer, and straight into its surface (blendFill).

#include <benchmark/benchmark.h>

#include <SDL.h>

#include "frontend/blend_fill.hpp"

namespace {

constexpr SDL_Color kScrim{13, 15, 26, 245};
constexpr SDL_FRect kScreen{0, 0, 1280, 720};

struct Screen {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ~Screen() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

void BM_ScrimBySdl(benchmark::State& state) {
    Screen screen;
    for (auto _ : state) {
        SDL_SetRenderDrawBlendMode(screen.renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(screen.renderer, kScrim.r, kScrim.g, kScrim.b, kScrim.a);
        SDL_RenderFillRectF(screen.renderer, &kScreen);
        SDL_RenderFlush(screen.renderer);
    }
}
BENCHMARK(BM_ScrimBySdl)->Unit(benchmark::kMillisecond);

void BM_ScrimBlendedInPlace(benchmark::State& state) {
    Screen screen;
    for (auto _ : state) frontend::blendFill(screen.renderer, screen.surface, {&kScreen, 1}, kScrim);
}
BENCHMARK(BM_ScrimBlendedInPlace)->Unit(benchmark::kMillisecond);

}  // namespace

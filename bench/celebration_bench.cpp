// The frame station's celebration drawn headless, as the window draws it: the station played by
// the autoplay up to its cheer, then each frame of the five bursts stepped and painted by the
// software renderer into a 1280x720 picture. Reports the median, 99th percentile and slowest frame,
// and the art rasterised during the celebration (none, when the scene's first picture made it all).

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/game.hpp"
#include "frontend/pictures.hpp"

namespace {

constexpr double kCheer = 21.95;         // game seconds: the station's celebration has just begun
constexpr int kCelebrationFrames = 140;  // the bursts, up to the next station's load at 24.43 s

std::unique_ptr<app::Game> stationAtItsCheer() {
    app::Options options;
    options.headless = true;
    options.autoplay = true;
    options.scene = 2;
    auto game = std::make_unique<app::Game>(options);
    game->engine().setViewport({1280, 720});
    while (game->engine().now() < kCheer) {
        game->beforeFrame(options.dt);
        if (!game->gameStopped()) game->step();
    }
    return game;
}

void BM_FrameStationCelebration(benchmark::State& state) {
    std::vector<double> frames;
    long long rasterised = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = stationAtItsCheer();
        auto pictures = std::make_unique<frontend::Pictures>(1280, 720, TL_CONTENT_DIR);
        pictures->addOverlay(game->adOverlay());
        pictures->draw(game->engine());  // the scene's first picture, which makes its art
        const long long madeBefore = pictures->rasterisations();
        state.ResumeTiming();
        for (int i = 0; i < kCelebrationFrames; ++i) {
            const auto start = std::chrono::steady_clock::now();
            game->beforeFrame(1.0 / 60);
            game->step();
            pictures->draw(game->engine());
            frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        state.PauseTiming();
        rasterised += pictures->rasterisations() - madeBefore;
        pictures.reset();
        game.reset();
        state.ResumeTiming();
    }
    std::sort(frames.begin(), frames.end());
    state.counters["p50_ms"] = frames[frames.size() / 2];
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
    state.counters["max_ms"] = frames.back();
    state.counters["rasterisations"] = static_cast<double>(rasterised) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameStationCelebration)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

// The frame station's celebration drawn headless, as the window draws it: the station played by
// the autoplay up to its cheer, then each frame of the five bursts stepped and painted by the
// software renderer into a 1280x720 picture. Reports the median, 99th percentile and slowest frame
// in CPU time,
// the allocations of painting a frame (C++ and SDL's own), and the art rasterised during the
// celebration (none, when the scene's first picture made it all).

#include <algorithm>
#include <ctime>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/counting_new.hpp"
#include "app/game.hpp"
#include "frontend/pictures.hpp"
#include "frontend/sdl_allocations.hpp"

namespace {

// The thread's own CPU time, so that other work on a shared machine does not count.
double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

constexpr double kCheer = 21.95;         // game seconds: the station's celebration has just begun
constexpr int kCelebrationFrames = 140;  // the bursts, up to the next station's load at 24.43 s

std::unique_ptr<app::Game> stationAtItsCheer() {
    app::Options options;
    options.headless = true;
    options.autoplay = true;
    options.scene = 2;
    options.content = TL_CONTENT_DIR;
    auto game = std::make_unique<app::Game>(options);
    game->engine().setViewport({1280, 720});
    while (game->engine().now() < kCheer) {
        game->beforeFrame(options.dt);
        if (!game->gameStopped()) game->step();
    }
    return game;
}

void BM_FrameStationCelebration(benchmark::State& state) {
    frontend::countSdlAllocations();
    std::vector<double> frames;
    long long rasterised = 0;
    std::uint64_t newAllocations = 0, sdlAllocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = stationAtItsCheer();
        auto pictures = std::make_unique<frontend::Pictures>(1280, 720, TL_CONTENT_DIR);
        pictures->addOverlay(game->adOverlay());
        pictures->draw(game->engine());  // the scene's first picture, which makes its art
        const long long madeBefore = pictures->rasterisations();
        state.ResumeTiming();
        for (int i = 0; i < kCelebrationFrames; ++i) {
            const double start = cpuMs();
            game->beforeFrame(1.0 / 60);
            game->step();
            const std::uint64_t news = app::newAllocations(), sdls = frontend::sdlAllocations();
            pictures->draw(game->engine());
            newAllocations += app::newAllocations() - news;
            sdlAllocations += frontend::sdlAllocations() - sdls;
            frames.push_back(cpuMs() - start);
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
    const double painted = static_cast<double>(frames.size());
    state.counters["paint_new_per_frame"] = static_cast<double>(newAllocations) / painted;
    state.counters["paint_sdl_per_frame"] = static_cast<double>(sdlAllocations) / painted;
    state.counters["rasterisations"] = static_cast<double>(rasterised) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameStationCelebration)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

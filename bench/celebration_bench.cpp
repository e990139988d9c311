// A station's celebration drawn headless, as the window draws it: the station played by the
// autoplay up to its cheer, then each frame of the five bursts stepped and painted by the software
// renderer into a 1280x720 picture. Reports the median, 99th percentile and slowest frame in CPU
// time, the allocations of painting a frame (at malloc, C++ and SDL's own), and the art
// rasterised during the celebration (none, when the scene's first picture made it all). Of the
// game's nineteen celebrations, timed so one by one, the heaviest is the front-parts station's
// once the engine is lowered in, with the most parts on screen; the frame station's, one of the
// lightest, is beside it.

#include <algorithm>
#include <ctime>
#include <iterator>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/counting_malloc.hpp"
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

struct Celebration {
    const char* name;
    int scene;
    double cheer;  // game seconds from the scene's start: the celebration has just begun
};
constexpr Celebration kCelebrations[] = {
    {"front parts, engine in (heaviest)", 4, 39.75},
    {"frame station", 2, 21.95},
};
constexpr int kCelebrationFrames = 140;  // the bursts, up to the frame station's next load

std::unique_ptr<app::Game> stationAtItsCheer(const Celebration& c) {
    app::Options options;
    options.headless = true;
    options.autoplay = true;
    options.scene = c.scene;
    options.content = TL_CONTENT_DIR;
    auto game = std::make_unique<app::Game>(options);
    game->engine().setViewport({1280, 720});
    while (game->engine().now() < c.cheer) {
        game->beforeFrame(options.dt);
        if (!game->gameStopped()) game->step();
    }
    return game;
}

void BM_Celebration(benchmark::State& state) {
    const Celebration& celebration = kCelebrations[state.range(0)];
    frontend::countSdlAllocations();
    std::vector<double> frames;
    long long rasterised = 0;
    std::uint64_t mallocs = 0, newAllocations = 0, sdlAllocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = stationAtItsCheer(celebration);
        auto pictures = std::make_unique<frontend::Pictures>(1280, 720, TL_CONTENT_DIR);
        pictures->addOverlay(game->adOverlay());
        pictures->draw(game->engine());  // the scene's first picture, which makes its art
        const long long madeBefore = pictures->rasterisations();
        state.ResumeTiming();
        for (int i = 0; i < kCelebrationFrames; ++i) {
            const double start = cpuMs();
            game->beforeFrame(1.0 / 60);
            game->step();
            const std::uint64_t allocated = app::mallocCalls(), news = app::newAllocations(),
                                sdls = frontend::sdlAllocations();
            pictures->draw(game->engine());
            mallocs += app::mallocCalls() - allocated;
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
    if (app::mallocCounted()) state.counters["paint_malloc_per_frame"] = static_cast<double>(mallocs) / painted;
    state.counters["paint_new_per_frame"] = static_cast<double>(newAllocations) / painted;
    state.counters["paint_sdl_per_frame"] = static_cast<double>(sdlAllocations) / painted;
    state.counters["rasterisations"] = static_cast<double>(rasterised) / static_cast<double>(state.iterations());
    state.SetLabel(celebration.name);
}
BENCHMARK(BM_Celebration)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->DenseRange(0, static_cast<int>(std::size(kCelebrations)) - 1);

}  // namespace

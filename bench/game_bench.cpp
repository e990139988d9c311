// The whole game played headless by the autoplay, as `--headless --autoplay --loops 1 --trace`
// plays it: every scene once, the trace written to a file. Reports how many times faster than
// real time the game runs (game seconds per second of CPU time) and, apart, the start: the game
// made and its first frame stepped.

#include <ctime>
#include <filesystem>
#include <memory>

#include <benchmark/benchmark.h>

#include "app/game.hpp"

namespace {

// The thread's own CPU time, so that other work on a shared machine does not count.
double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

app::Options wholeGame() {
    app::Options options;
    options.headless = true;
    options.autoplay = true;
    options.seed = 1;
    options.loops = 1;
    options.content = TL_CONTENT_DIR;
    options.trace = (std::filesystem::temp_directory_path() / "game_bench_trace.jsonl").string();
    return options;
}

void frame(app::Game& game) {
    game.beforeFrame(game.options().dt);
    if (!game.gameStopped()) game.step();
}

void WholeGame(benchmark::State& state) {
    constexpr double kLongest = 5000;  // game seconds: a run that never loops would stop here
    double gameSeconds = 0, cpu = 0;
    for (auto _ : state) {
        const double start = cpuSeconds();
        app::Game game(wholeGame());
        game.engine().deferParticleMotion(true);  // as the headless runner does
        while (!game.loopsDone() && game.engine().now() < kLongest) frame(game);
        game.finishOutputs();
        cpu += cpuSeconds() - start;
        gameSeconds += game.engine().now();
    }
    state.counters["game_s"] = gameSeconds / static_cast<double>(state.iterations());
    state.counters["times_real_time"] = gameSeconds / cpu;
}
BENCHMARK(WholeGame)->Unit(benchmark::kMillisecond);

void StartToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        app::Game game(wholeGame());
        frame(game);
        benchmark::DoNotOptimize(game.engine().frame());
    }
}
BENCHMARK(StartToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace

// The whole game played headless by the autoplay, as `--headless --autoplay --loops 1 --trace`
// plays it: every scene once, the trace written to a file. Reports how many times faster than
// real time the game runs as a whole process (game seconds per second of wall-clock time, from
// the program's start to its exit, loading its libraries included), the same run inside this
// process, and apart, the start: the game made and its first frame stepped.

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/game.hpp"

extern char** environ;

namespace {

const std::string kTrace = (std::filesystem::temp_directory_path() / "game_bench_trace.jsonl").string();

// The game time of a trace's last line.
double lastGameTime(const std::string& trace) {
    std::ifstream in(trace);
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    const std::size_t at = all.rfind("\"t\":");
    return at == std::string::npos ? 0 : std::stod(all.substr(at + 4));
}

app::Options wholeGame() {
    app::Options options;
    options.headless = true;
    options.autoplay = true;
    options.seed = 1;
    options.loops = 1;
    options.content = TL_CONTENT_DIR;
    options.trace = kTrace;
    return options;
}

void frame(app::Game& game) {
    game.beforeFrame(game.options().dt);
    if (!game.gameStopped()) game.step();
}

// The game binary itself, started and waited for as a shell would.
void WholeGameProcess(benchmark::State& state) {
    const std::string seed = std::to_string(wholeGame().seed);
    std::vector<std::string> words{TL_GAME_BINARY, "--headless", "--autoplay", "--seed",      seed, "--loops", "1",
                                   "--trace",      kTrace,       "--content",  TL_CONTENT_DIR};
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    double gameSeconds = 0, wall = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        pid_t child = 0;
        int status = 0;
        if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0 ||
            waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the game did not run to its end");
            return;
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        gameSeconds += lastGameTime(kTrace);
    }
    state.counters["game_s"] = gameSeconds / static_cast<double>(state.iterations());
    state.counters["times_real_time"] = gameSeconds / wall;
}
BENCHMARK(WholeGameProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same run inside this process, its libraries loaded already.
void WholeGame(benchmark::State& state) {
    constexpr double kLongest = 5000;  // game seconds: a run that never loops would stop here
    double gameSeconds = 0;
    for (auto _ : state) {
        app::Game game(wholeGame());
        game.engine().deferParticleMotion(true);  // as the headless runner does
        while (!game.loopsDone() && game.engine().now() < kLongest) frame(game);
        game.finishOutputs();
        gameSeconds += game.engine().now();
    }
    state.counters["game_s"] = gameSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(WholeGame)->Unit(benchmark::kMillisecond)->UseRealTime();

void StartToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        app::Game game(wholeGame());
        frame(game);
        benchmark::DoNotOptimize(game.engine().frame());
    }
}
BENCHMARK(StartToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace

// One frame of 100,000 looping move tweens for every ease, three ways in the same run: the
// engine's own step, a plain structure-of-arrays loop doing the same arithmetic, and tweeny.
// The engine's step should cost at most 1.5x the plain loop and 0.8x tweeny on every ease.
// Each runs five times by default, the runs of all three shuffled together so that a slow
// moment of the machine falls on all of them alike; the table at the end compares the medians.

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>
#include <unistd.h>

#include "engine/engine.hpp"

namespace {

constexpr int kTweens = 100'000;
constexpr double kFrame = 1.0 / 60;

// Pass lengths spread from 0.5 to 5.3 s, so the tweens sit all along their curves.
double passLength(int i) { return 0.5 + (i % 97) * 0.05; }
engine::Vec3 startOf(int i) { return {static_cast<float>(i % 100) * 0.1f, static_cast<float>(i / 100) * 0.01f, 0}; }
engine::Vec3 targetOf(int i) { return startOf(i) + engine::Vec3{1, 0.5f, 0}; }

class EmptyScenes {
public:
    EmptyScenes() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tween_bench.XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
        std::ofstream(path_ + "/scenes.json") << R"({"scenes": ["empty.json"]})";
        std::ofstream(path_ + "/empty.json") << R"({"objects": []})";
    }
    ~EmptyScenes() { std::filesystem::remove_all(path_); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

const std::string& scenes() {
    static const EmptyScenes instance;
    return instance.path();
}

void perTween(benchmark::State& state) {
    state.counters["per_tween"] =
        benchmark::Counter(kTweens, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetLabel(std::string(engine::easeName(static_cast<engine::Ease>(state.range(0)))));
}

// The engine with kTweens looping move tweens of one ease, all started.
class EngineTweens {
public:
    explicit EngineTweens(engine::Ease kind) : engine_(config()) {
        engine_.boot(0);
        for (int i = 0; i < kTweens; ++i) {
            engine::GameObject& o = engine_.createObject("o");
            o.setPosition(startOf(i));
            engine_.tween(
                o, engine::move(engine::Axes::all(targetOf(i))).time(passLength(i)).ease(kind).loop(engine::Loop::Loop),
                0);
        }
        engine_.step(kFrame);  // every tween starts here
    }
    void step() { engine_.step(kFrame); }
    bool allRunning() const { return engine_.runningTweens() == kTweens; }

private:
    static engine::EngineConfig config() {
        engine::EngineConfig config;
        config.scenesFolder = scenes();
        return config;
    }
    engine::Engine engine_;
};

void EngineStep(benchmark::State& state) {
    EngineTweens tweens(static_cast<engine::Ease>(state.range(0)));
    for (auto _ : state) tweens.step();
    if (!tweens.allRunning()) state.SkipWithError("tweens ended");
    perTween(state);
}

// The engine's arithmetic for a looping pass, over plain arrays.
struct PlainTweens {
    PlainTweens() {
        for (int i = 0; i < kTweens; ++i) {
            const engine::Vec3 from = startOf(i), to = targetOf(i);
            fromX.push_back(from.x), fromY.push_back(from.y), fromZ.push_back(from.z);
            toX.push_back(to.x), toY.push_back(to.y), toZ.push_back(to.z);
            clock.push_back(0), length.push_back(passLength(i));
        }
        x.resize(kTweens), y.resize(kTweens), z.resize(kTweens);
    }
    std::vector<float> fromX, fromY, fromZ, toX, toY, toZ, x, y, z;
    std::vector<double> clock, length;
};

// Always in line, so that the arrays stay in registers as they would in a loop written in place.
[[gnu::always_inline]] inline void stepPlain(PlainTweens& t, engine::Ease kind) {
    for (std::size_t i = 0; i < kTweens; ++i) {
        const double active = t.clock[i] += kFrame;
        const double pass = std::floor((active + 1e-9) / t.length[i]);
        const double within = active - pass * t.length[i];
        const float e = engine::ease(kind, static_cast<float>(within / t.length[i]));
        t.x[i] = t.fromX[i] + (t.toX[i] - t.fromX[i]) * e;
        t.y[i] = t.fromY[i] + (t.toY[i] - t.fromY[i]) * e;
        t.z[i] = t.fromZ[i] + (t.toZ[i] - t.fromZ[i]) * e;
    }
    benchmark::DoNotOptimize(t.x.data());
    benchmark::ClobberMemory();
}

void PlainLoop(benchmark::State& state) {
    const auto kind = static_cast<engine::Ease>(state.range(0));
    PlainTweens t;
    for (auto _ : state) stepPlain(t, kind);
    perTween(state);
}

// The engine's step and the plain loop's in turn, a frame each, on the same ease: a slow moment
// of the machine falls on both alike, so the ratio of their times holds steadier than that of
// two runs apart.
void EngineOverPlain(benchmark::State& state) {
    const auto kind = static_cast<engine::Ease>(state.range(0));
    EngineTweens tweens(kind);
    PlainTweens plain;
    using Clock = std::chrono::steady_clock;
    Clock::duration engineTime{}, plainTime{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        tweens.step();
        const Clock::time_point between = Clock::now();
        stepPlain(plain, kind);
        engineTime += between - start;
        plainTime += Clock::now() - between;
    }
    if (!tweens.allRunning()) state.SkipWithError("tweens ended");
    state.counters["engine_over_plain"] =
        static_cast<double>(engineTime.count()) / static_cast<double>(std::max(plainTime.count(), Clock::rep{1}));
    state.SetLabel(std::string(engine::easeName(kind)));
}

using TweenyTween = tweeny::tween<float, float, float>;

template <class Easing>
void stepTweeny(benchmark::State& state, Easing easing) {
    std::vector<TweenyTween> tweens;
    std::vector<float> steps;
    tweens.reserve(kTweens);
    for (int i = 0; i < kTweens; ++i) {
        const engine::Vec3 from = startOf(i), to = targetOf(i);
        const auto ms = static_cast<std::uint32_t>(passLength(i) * 1000);
        tweens.push_back(tweeny::from(from.x, from.y, from.z).to(to.x, to.y, to.z).during(ms).via(easing));
        steps.push_back(static_cast<float>(kFrame / passLength(i)));
    }
    std::vector<engine::Vec3> out(kTweens);
    for (auto _ : state) {
        for (std::size_t i = 0; i < kTweens; ++i) {
            if (tweens[i].progress() >= 1) tweens[i].seek(0.0f, true);  // loop
            const auto values = tweens[i].step(steps[i], true);
            out[i] = {std::get<0>(values), std::get<1>(values), std::get<2>(values)};
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    perTween(state);
}

void Tweeny(benchmark::State& state) {
    using tweeny::easing;
    switch (static_cast<engine::Ease>(state.range(0))) {
        case engine::Ease::Linear:
            return stepTweeny(state, easing::linear);
        case engine::Ease::OutBounce:
            return stepTweeny(state, easing::bounceOut);
        case engine::Ease::OutBack:
            return stepTweeny(state, easing::backOut);
        case engine::Ease::InBack:
            return stepTweeny(state, easing::backIn);
        case engine::Ease::OutSine:
            return stepTweeny(state, easing::sinusoidalOut);
        case engine::Ease::OutElastic:
            return stepTweeny(state, easing::elasticOut);
        case engine::Ease::OutExpo:
            return stepTweeny(state, easing::exponentialOut);
    }
}

void everyEase(benchmark::internal::Benchmark* b) {
    for (int e = 0; e <= static_cast<int>(engine::Ease::OutExpo); ++e) b->Arg(e);
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(EngineStep)->Apply(everyEase);
BENCHMARK(PlainLoop)->Apply(everyEase);
BENCHMARK(Tweeny)->Apply(everyEase);
BENCHMARK(EngineOverPlain)->Apply(everyEase);

// The usual report, then per ease the engine's cost against the plain loop's and tweeny's, from
// the median of the repeated runs (or the one run when there are no repetitions).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration && run.aggregate_name != "median") continue;
            auto& times = nanoseconds_[run.run_name.args];  // a row for every ease run any way
            const auto paired = run.counters.find("engine_over_plain");
            if (paired != run.counters.end())
                pairedRatio_[run.run_name.args] = paired->second;
            else
                times[run.run_name.function_name] =
                    run.GetAdjustedCPUTime() * benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                    benchmark::GetTimeUnitMultiplier(run.time_unit) / kTweens;
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::ostream& out = GetOutputStream();
        out << "\nns per tween        engine   plain  tweeny  engine/plain  engine/tweeny  in turn\n";
        for (const auto& [args, times] : nanoseconds_) {
            const auto at = [&times](const char* name) {
                const auto found = times.find(name);
                return found == times.end() ? 0.0 : found->second;
            };
            const double engineNs = at("EngineStep"), plainNs = at("PlainLoop"), tweenyNs = at("Tweeny");
            const auto paired = pairedRatio_.find(args);
            char line[128];
            std::snprintf(line, sizeof line, "%-16s %9.2f %7.2f %7.2f %13.2f %14.2f %8.2f\n",
                          std::string(engine::easeName(static_cast<engine::Ease>(std::stoi(args)))).c_str(), engineNs,
                          plainNs, tweenyNs, plainNs > 0 ? engineNs / plainNs : 0.0,
                          tweenyNs > 0 ? engineNs / tweenyNs : 0.0,
                          paired == pairedRatio_.end() ? 0.0 : paired->second);
            out << line;
        }
    }

private:
    std::map<std::string, std::map<std::string, double>> nanoseconds_;  // by ease, then by way
    std::map<std::string, double> pairedRatio_;                         // by ease
};

}  // namespace

int main(int argc, char** argv) {
    // Defaults first, so that the same flags on the command line win.
    std::vector<char*> args{argv[0]};
    char repetitions[] = "--benchmark_repetitions=5", shuffled[] = "--benchmark_enable_random_interleaving=true",
         mediansOnly[] = "--benchmark_display_aggregates_only=true";
    args.insert(args.end(), {repetitions, shuffled, mediansOnly});
    args.insert(args.end(), argv + 1, argv + argc);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}

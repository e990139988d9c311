// One frame of 100,000 looping move tweens for every ease, three ways in the same run: the
// engine's own step, a plain structure-of-arrays loop doing the same arithmetic, and tweeny.
// The engine's step should cost at most 1.5x the plain loop and 0.8x tweeny on every ease.

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>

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

void EngineStep(benchmark::State& state) {
    const auto kind = static_cast<engine::Ease>(state.range(0));
    engine::EngineConfig config;
    config.scenesFolder = scenes();
    engine::Engine engine(std::move(config));
    engine.boot(0);
    for (int i = 0; i < kTweens; ++i) {
        engine::GameObject& o = engine.createObject("o");
        o.setPosition(startOf(i));
        engine.tween(o, engine::move(engine::Axes::all(targetOf(i))).time(passLength(i)).ease(kind).loop(engine::Loop::Loop), 0);
    }
    engine.step(kFrame);  // every tween starts here
    for (auto _ : state) engine.step(kFrame);
    if (engine.runningTweens() != kTweens) state.SkipWithError("tweens ended");
    perTween(state);
}

// The engine's arithmetic for a looping pass, over plain arrays.
struct PlainTweens {
    std::vector<float> fromX, fromY, fromZ, toX, toY, toZ, x, y, z;
    std::vector<double> clock, length;
};

void PlainLoop(benchmark::State& state) {
    const auto kind = static_cast<engine::Ease>(state.range(0));
    PlainTweens t;
    for (int i = 0; i < kTweens; ++i) {
        const engine::Vec3 from = startOf(i), to = targetOf(i);
        t.fromX.push_back(from.x), t.fromY.push_back(from.y), t.fromZ.push_back(from.z);
        t.toX.push_back(to.x), t.toY.push_back(to.y), t.toZ.push_back(to.z);
        t.clock.push_back(0), t.length.push_back(passLength(i));
    }
    t.x.resize(kTweens), t.y.resize(kTweens), t.z.resize(kTweens);
    for (auto _ : state) {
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
    perTween(state);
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
        case engine::Ease::Linear: return stepTweeny(state, easing::linear);
        case engine::Ease::OutBounce: return stepTweeny(state, easing::bounceOut);
        case engine::Ease::OutBack: return stepTweeny(state, easing::backOut);
        case engine::Ease::InBack: return stepTweeny(state, easing::backIn);
        case engine::Ease::OutSine: return stepTweeny(state, easing::sinusoidalOut);
        case engine::Ease::OutElastic: return stepTweeny(state, easing::elasticOut);
        case engine::Ease::OutExpo: return stepTweeny(state, easing::exponentialOut);
    }
}

void everyEase(benchmark::internal::Benchmark* b) {
    for (int e = 0; e <= static_cast<int>(engine::Ease::OutExpo); ++e) b->Arg(e);
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(EngineStep)->Apply(everyEase);
BENCHMARK(PlainLoop)->Apply(everyEase);
BENCHMARK(Tweeny)->Apply(everyEase);

}  // namespace

// One frame of 100,000 tweens for every ease and for each request the game makes, three ways in
// the same run: the engine's own step, a plain structure-of-arrays loop doing the same
// arithmetic, and tweeny with as many values as the request moves (and, beside the requests of
// more than one value, tweeny with one). The requests: the looping move of all three axes, and
// the one-shots the stations ask for, moves of one axis and of two, and turns about z. Every run
// is 600 frames, which no one-shot outlasts: their passes are long enough to be on their way
// throughout, at points spread along their curves as the passes differ. The engine's step should
// cost at most 1.5x the plain loop and 0.8x tweeny on every ease. Each runs five times by
// default, the runs of all shuffled together so that a slow moment of the machine falls on all of
// them alike; the table at the end compares the medians.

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

enum class Request { AllAxesLoop, OneAxisOnce, TwoAxesOnce, TurnAboutZOnce };
constexpr int kRequests = 4;

struct RequestInfo {
    const char* name;
    int values;  // how many axes it moves
    bool loops;
};
constexpr std::array<RequestInfo, kRequests> kRequestInfo{{
    {"all axes, loop", 3, true},
    {"x, once", 1, false},
    {"x and y, once", 2, false},
    {"turn z, once", 1, false},
}};

const RequestInfo& infoOf(Request r) { return kRequestInfo[static_cast<std::size_t>(r)]; }

constexpr int kFramesARun = 600;
// A loop's pass lengths spread from 0.5 to 5.3 s, so the tweens sit all along their curves; a
// one-shot's from 10.5 to 106 s, so that each is on its way in every frame of a run.
double passLength(int i, bool loops) { return loops ? 0.5 + (i % 97) * 0.05 : 10.5 + (i % 97); }
engine::Vec3 startOf(int i) { return {static_cast<float>(i % 100) * 0.1f, static_cast<float>(i / 100) * 0.01f, 0}; }
engine::Vec3 targetOf(int i) { return startOf(i) + engine::Vec3{1, 0.5f, 0}; }
constexpr float kTurn = 90;  // degrees about z, from 0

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

Request requestOf(const benchmark::State& state) { return static_cast<Request>(state.range(0)); }
engine::Ease easeOf(const benchmark::State& state) { return static_cast<engine::Ease>(state.range(1)); }

void perTween(benchmark::State& state) {
    state.counters["per_tween"] =
        benchmark::Counter(kTweens, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetLabel(std::string(infoOf(requestOf(state)).name) + ", " + std::string(engine::easeName(easeOf(state))));
}

// The engine with kTweens tweens of one request and ease, all started.
class EngineTweens {
public:
    EngineTweens(Request request, engine::Ease kind) : engine_(config()) {
        engine_.boot(0);
        const bool loops = infoOf(request).loops;
        for (int i = 0; i < kTweens; ++i) {
            engine::GameObject& o = engine_.createObject("o");
            o.setPosition(startOf(i));
            const engine::Vec3 to = targetOf(i);
            engine::TweenRequest r;
            switch (request) {
                case Request::AllAxesLoop:
                    r = engine::move(engine::Axes::all(to)).loop(engine::Loop::Loop);
                    break;
                case Request::OneAxisOnce:
                    r = engine::move({.x = to.x});
                    break;
                case Request::TwoAxesOnce:
                    r = engine::move({.x = to.x, .y = to.y});
                    break;
                case Request::TurnAboutZOnce:
                    r = engine::rotate({.z = kTurn});
                    break;
            }
            engine_.tween(o, std::move(r).time(passLength(i, loops)).ease(kind), 0);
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
    EngineTweens tweens(requestOf(state), easeOf(state));
    for (auto _ : state) tweens.step();
    if (!tweens.allRunning()) state.SkipWithError("tweens ended");
    perTween(state);
}

// The engine's arithmetic for a pass over plain arrays: a loop's pass from its clock, a
// one-shot's fraction held at its end.
struct PlainTweens {
    explicit PlainTweens(bool loops) {
        for (int i = 0; i < kTweens; ++i) {
            const engine::Vec3 a = startOf(i), b = targetOf(i);
            from[0].push_back(a.x), from[1].push_back(a.y), from[2].push_back(a.z);
            to[0].push_back(b.x), to[1].push_back(b.y), to[2].push_back(b.z);
            clock.push_back(0), perSecond.push_back(1 / passLength(i, loops));
        }
        for (auto& v : value) v.resize(kTweens);
    }
    std::array<std::vector<float>, 3> from, to, value;
    std::vector<double> clock, perSecond;  // perSecond: 1 / the pass length, so that no step divides
};

// Always in line, so that the arrays stay in registers as they would in a loop written in place.
template <int Values, bool Loops>
[[gnu::always_inline]] inline void stepPlain(PlainTweens& t, engine::Ease kind) {
    for (std::size_t i = 0; i < kTweens; ++i) {
        const double passes = (t.clock[i] += kFrame) * t.perSecond[i] + (Loops ? 1e-9 : 0);
        const double fraction = Loops ? passes - std::floor(passes) : std::min(passes, 1.0);
        const float e = engine::ease(kind, static_cast<float>(fraction));
        for (std::size_t a = 0; a < Values; ++a) t.value[a][i] = t.from[a][i] + (t.to[a][i] - t.from[a][i]) * e;
    }
    benchmark::DoNotOptimize(t.value[0].data());
    benchmark::ClobberMemory();
}

[[gnu::always_inline]] inline void stepPlain(PlainTweens& t, Request request, engine::Ease kind) {
    switch (request) {
        case Request::AllAxesLoop:
            return stepPlain<3, true>(t, kind);
        case Request::OneAxisOnce:
        case Request::TurnAboutZOnce:
            return stepPlain<1, false>(t, kind);
        case Request::TwoAxesOnce:
            return stepPlain<2, false>(t, kind);
    }
}

void PlainLoop(benchmark::State& state) {
    const Request request = requestOf(state);
    const engine::Ease kind = easeOf(state);
    PlainTweens t(infoOf(request).loops);
    for (auto _ : state) stepPlain(t, request, kind);
    perTween(state);
}

// The engine's step and the plain loop's in turn, a frame each, on the same request and ease: a
// slow moment of the machine falls on both alike, so the ratio of their times holds steadier
// than that of two runs apart.
void EngineOverPlain(benchmark::State& state) {
    const Request request = requestOf(state);
    const engine::Ease kind = easeOf(state);
    EngineTweens tweens(request, kind);
    PlainTweens plain(infoOf(request).loops);
    using Clock = std::chrono::steady_clock;
    Clock::duration engineTime{}, plainTime{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        tweens.step();
        const Clock::time_point between = Clock::now();
        stepPlain(plain, request, kind);
        engineTime += between - start;
        plainTime += Clock::now() - between;
    }
    if (!tweens.allRunning()) state.SkipWithError("tweens ended");
    state.counters["engine_over_plain"] =
        static_cast<double>(engineTime.count()) / static_cast<double>(std::max(plainTime.count(), Clock::rep{1}));
    state.SetLabel(std::string(infoOf(request).name) + ", " + std::string(engine::easeName(kind)));
}

// tweeny's tween of `Values` floats from the first of `from` to the first of `to`.
template <int Values>
auto tweenyTween(const engine::Vec3& from, const engine::Vec3& to) {
    if constexpr (Values == 1)
        return tweeny::from(from.x).to(to.x);
    else if constexpr (Values == 2)
        return tweeny::from(from.x, from.y).to(to.x, to.y);
    else
        return tweeny::from(from.x, from.y, from.z).to(to.x, to.y, to.z);
}

// A looping tweeny tween that is done starts again.
template <int Values, class Easing>
void stepTweeny(benchmark::State& state, Easing easing) {
    const bool loops = infoOf(requestOf(state)).loops;
    using Tween = decltype(tweenyTween<Values>({}, {}));
    std::vector<Tween> tweens;
    std::vector<float> steps;
    tweens.reserve(kTweens);
    for (int i = 0; i < kTweens; ++i) {
        const auto ms = static_cast<std::uint32_t>(passLength(i, loops) * 1000);
        tweens.push_back(tweenyTween<Values>(startOf(i), targetOf(i)).during(ms).via(easing));
        steps.push_back(static_cast<float>(kFrame / passLength(i, loops)));
    }
    std::vector<std::array<float, Values>> out(kTweens);
    for (auto _ : state) {
        for (std::size_t i = 0; i < kTweens; ++i) {
            if (loops && tweens[i].progress() >= 1) tweens[i].seek(0.0f, true);
            if constexpr (Values == 1)
                out[i][0] = tweens[i].step(steps[i], true);
            else
                std::apply([&](auto... v) { out[i] = {v...}; }, tweens[i].step(steps[i], true));
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    perTween(state);
}

template <int Values>
void tweenyOfEase(benchmark::State& state) {
    using tweeny::easing;
    switch (easeOf(state)) {
        case engine::Ease::Linear:
            return stepTweeny<Values>(state, easing::linear);
        case engine::Ease::OutBounce:
            return stepTweeny<Values>(state, easing::bounceOut);
        case engine::Ease::OutBack:
            return stepTweeny<Values>(state, easing::backOut);
        case engine::Ease::InBack:
            return stepTweeny<Values>(state, easing::backIn);
        case engine::Ease::OutSine:
            return stepTweeny<Values>(state, easing::sinusoidalOut);
        case engine::Ease::OutElastic:
            return stepTweeny<Values>(state, easing::elasticOut);
        case engine::Ease::OutExpo:
            return stepTweeny<Values>(state, easing::exponentialOut);
    }
}

// tweeny with as many values as the request moves.
void Tweeny(benchmark::State& state) {
    switch (infoOf(requestOf(state)).values) {
        case 1:
            return tweenyOfEase<1>(state);
        case 2:
            return tweenyOfEase<2>(state);
        default:
            return tweenyOfEase<3>(state);
    }
}

// tweeny with one value, beside the requests that move more.
void TweenyOneValue(benchmark::State& state) { tweenyOfEase<1>(state); }

void everyEase(benchmark::internal::Benchmark* b, bool onlyOfMoreValues) {
    for (int r = 0; r < kRequests; ++r) {
        if (onlyOfMoreValues && kRequestInfo[static_cast<std::size_t>(r)].values == 1) continue;
        for (int e = 0; e <= static_cast<int>(engine::Ease::OutExpo); ++e) b->Args({r, e});
    }
    b->Unit(benchmark::kMillisecond)->Iterations(kFramesARun);
}
void everyRequest(benchmark::internal::Benchmark* b) { everyEase(b, false); }
void requestsOfMoreValues(benchmark::internal::Benchmark* b) { everyEase(b, true); }

BENCHMARK(EngineStep)->Apply(everyRequest);
BENCHMARK(PlainLoop)->Apply(everyRequest);
BENCHMARK(Tweeny)->Apply(everyRequest);
BENCHMARK(TweenyOneValue)->Apply(requestsOfMoreValues);
BENCHMARK(EngineOverPlain)->Apply(everyRequest);

// The usual report, then per request and ease the engine's cost against the plain loop's and
// tweeny's, from the median of the repeated runs (or the one run when there are no repetitions).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration && run.aggregate_name != "median") continue;
            auto& times = nanoseconds_[argsOf(run.run_name.args)];  // a row for every case run any way
            const auto paired = run.counters.find("engine_over_plain");
            if (paired != run.counters.end())
                pairedRatio_[argsOf(run.run_name.args)] = paired->second;
            else
                times[run.run_name.function_name] = run.GetAdjustedCPUTime() *
                                                    benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                                                    benchmark::GetTimeUnitMultiplier(run.time_unit) / kTweens;
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::ostream& out = GetOutputStream();
        out << "\nns per tween                   engine   plain  tweeny tweeny1  engine/plain  engine/tweeny"
               "  engine/tweeny1  in turn\n";
        for (const auto& [args, times] : nanoseconds_) {
            const auto at = [&times = times](const char* name) {
                const auto found = times.find(name);
                return found == times.end() ? 0.0 : found->second;
            };
            const auto over = [](double a, double b) { return b > 0 ? a / b : 0.0; };
            const auto [request, ease] = args;
            const double engineNs = at("EngineStep"), plainNs = at("PlainLoop"), tweenyNs = at("Tweeny");
            const RequestInfo& info = infoOf(static_cast<Request>(request));
            const double oneValueNs = info.values == 1 ? tweenyNs : at("TweenyOneValue");
            const auto paired = pairedRatio_.find(args);
            char line[200];
            std::snprintf(line, sizeof line, "%-14s %-14s %7.2f %7.2f %7.2f %7.2f %13.2f %14.2f %15.2f %8.2f\n",
                          info.name, std::string(engine::easeName(static_cast<engine::Ease>(ease))).c_str(), engineNs,
                          plainNs, tweenyNs, oneValueNs, over(engineNs, plainNs), over(engineNs, tweenyNs),
                          over(engineNs, oneValueNs), paired == pairedRatio_.end() ? 0.0 : paired->second);
            out << line;
        }
    }

private:
    using Args = std::pair<int, int>;  // request, ease
    static Args argsOf(const std::string& text) {
        const std::size_t slash = text.find('/');
        return {std::stoi(text.substr(0, slash)), std::stoi(text.substr(slash + 1))};
    }
    std::map<Args, std::map<std::string, double>> nanoseconds_;  // by request and ease, then by way
    std::map<Args, double> pairedRatio_;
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

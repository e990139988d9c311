// Engine costs: one frame's tween update per running tween, and a whole headless run of a
// scene the size of a station.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/engine.hpp"

namespace {

// Both benchmarks take their engine from config(), which points it at one scratch folder written
// on first use. The index given to boot picks the scene: 0 the empty one, which TweenStep fills by
// hand, 1 the station. Both step by this fixed length, so the 12,000 frames of StationRun are 200
// game seconds.
constexpr double kFrame = 1.0 / 60;

// A scratch scene folder: scenes.json, an empty scene and a station-sized one.
class SceneFolder {
public:
    // mkdtemp writes the final name over the X's in place, so the pattern must be a mutable
    // string. path_ has to be set before the first write, which builds its file names from it.
    SceneFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "engine_bench.XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
        write("scenes.json", R"({"scenes": ["empty.json", "station.json"]})");
        write("empty.json", R"({"objects": []})");
        write("station.json", station());
    }
    ~SceneFolder() { std::filesystem::remove_all(path_); }
    const std::string& path() const { return path_; }

private:
    // 30 groups of a parent and 9 children: 300 objects; every sixth one bobs (50 tweens).
    static std::string station() {
        std::string objects;
        int n = 0;
        auto object = [&n](float x, float y, const std::string& children) {
            std::string o = R"({"name": "o)" + std::to_string(n) + R"(", "position": [)" + std::to_string(x) + ", " +
                            std::to_string(y) + R"(], "sprite": {"order": )" + std::to_string(n % 4) +
                            R"(}, "collider": {"size": [0.5, 0.5]})";
            // The count goes up only here, after the name and order have used it: objects 0, 6, 12
            // and so on to 294 get the behaviour.
            if (n++ % 6 == 0) o += R"(, "behaviours": [{"type": "Bob"}])";
            if (!children.empty()) o += R"(, "children": [)" + children + "]";
            return o + "}";
        };
        for (int group = 0; group < 30; ++group) {
            const float gx = static_cast<float>(group % 6) * 2 - 5, gy = static_cast<float>(group / 6) - 2;
            // Made before its children, so the parent of group 2 is o20 and its children are o21
            // to o29.
            std::string parent = object(gx, gy, "");
            std::string children;
            for (int c = 0; c < 9; ++c) children += (c ? ", " : "") + object(0.1f * static_cast<float>(c), 0.2f, "");
            // The children go in just before the parent's closing brace, its last character.
            parent.insert(parent.size() - 1, R"(, "children": [)" + children + "]");
            objects += (group ? ", " : "") + parent;
        }
        return R"({"objects": [)" + objects + "]}";
    }
    // The temporary stream closes at the end of the statement, so the file is complete before an
    // engine reads it.
    void write(const std::string& name, const std::string& text) const { std::ofstream(path_ + "/" + name) << text; }

    std::string path_;
};

// Made on the first call and shared by every engine after that; the folder is removed at program
// exit.
const SceneFolder& folder() {
    static const SceneFolder instance;
    return instance;
}

// An ambient effect: a pingPong bob from where the object stands.
class Bob : public engine::Script<Bob> {
public:
    static constexpr std::string_view kType = "Bob";
    static const engine::Methods<Bob>& methods() {
        static const engine::Methods<Bob> none;
        return none;
    }
    void start() override {
        const engine::Vec3 p = object().position();
        tween(object(),
              engine::move({.y = p.y + 0.2f}).time(0.5).ease(engine::Ease::OutSine).loop(engine::Loop::PingPong));
    }
};

engine::EngineConfig config() {
    engine::EngineConfig c;
    c.scenesFolder = folder().path();
    c.registry.add<Bob>();
    return c;
}

void TweenStep(benchmark::State& state) {
    const auto tweens = static_cast<int>(state.range(0));
    engine::Engine engine(config());
    engine.boot(0);
    for (int i = 0; i < tweens; ++i) {
        engine::GameObject& o = engine.createObject(std::to_string(i));
        o.setPosition({static_cast<float>(i % 100) * 0.1f, static_cast<float>(i / 100) * 0.01f, 0});
        const auto there = engine::move({.x = o.position().x + 1}).time(0.75).loop(engine::Loop::PingPong);
        engine.tween(o, there, 0);
    }
    engine.step(kFrame);  // every tween starts here
    for (auto _ : state) engine.step(kFrame);
    // A tween that ended would leave less work in each step and make the cost per tween look too
    // low.
    if (engine.runningTweens() != static_cast<std::size_t>(tweens)) state.SkipWithError("tweens ended");
    // Inverted, the rate becomes time per tween: a step of 1 ms over 100,000 tweens reads as 10
    // ns.
    state.counters["per_tween"] = benchmark::Counter(
        static_cast<double>(tweens), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(TweenStep)->Arg(100'000)->Unit(benchmark::kMillisecond);

void StationRun(benchmark::State& state) {
    constexpr int kFrames = 12'000;
    for (auto _ : state) {
        engine::Engine engine(config());
        engine.boot(1);
        for (int frame = 0; frame < kFrames; ++frame) engine.step(kFrame);
        // Confirms that the whole scene loaded and that its looping bobs are still running after
        // the last frame.
        if (engine.objects().size() != 300 || engine.runningTweens() != 50) state.SkipWithError("unexpected scene");
        benchmark::DoNotOptimize(engine.objects().front()->position());
    }
    state.counters["frames"] = benchmark::Counter(kFrames, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(StationRun)->Unit(benchmark::kMillisecond);

}  // namespace

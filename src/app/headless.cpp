#include "app/headless.hpp"

#include "app/game.hpp"
#include "engine/strict.hpp"
#include "frontend/frame_stats.hpp"

namespace app {
namespace {

constexpr double kDefaultSeconds = 600;  // a headless run always ends
constexpr double kLongestReplay = 1e6;   // a replay runs to its recording's last frame, as far as --seconds may
constexpr double kEpsilon = 1e-9;

int runFrames(Game& game, frontend::FrameStats* stats) {
    const Options& o = game.options();
    const double seconds = o.seconds.value_or(game.replayEnd() ? kLongestReplay : kDefaultSeconds);
    double platformTime = 0;  // runs on while an ad stops game time, and bounds such a run
    engine::Engine& engine = game.engine();
    engine.deferParticleMotion(true);  // particles are seen only in screenshots, which settle them first
    while (true) {
        if (o.exitOnScene && engine.sceneIndex() == *o.exitOnScene) return 0;
        if (game.loopsDone()) return 0;
        const bool aimed = o.exitOnScene || o.loops;
        if (engine.now() + kEpsilon >= seconds || platformTime > seconds + kDefaultSeconds) return aimed ? 3 : 0;
        if (const auto end = game.replayEnd(); end && engine.frame() >= *end) return aimed ? 3 : 0;
        if (stats) stats->beginFrame();
        game.beforeFrame(o.dt);
        platformTime += o.dt;
        if (!game.gameStopped()) {
            game.step();
            if (stats) stats->mark(frontend::FramePhase::Update);
            game.writeDueOutputs();  // screenshots are this run's painting
            if (stats) stats->mark(frontend::FramePhase::Paint);
        }
        if (stats) stats->endFrame(engine.now(), engine.sceneIndex());
    }
}

}  // namespace

int runHeadless(Game& game, frontend::FrameStats* stats) {
    if (stats) stats->setSetting("headless");
    int code = 0;
    try {
        code = runFrames(game, stats);
    } catch (const engine::StrictStop&) {
        game.finishOutputs();  // the trace and the recording up to the fault are what a maintainer needs
        throw;
    }
    game.finishOutputs();
    return code;
}

}  // namespace app

#include "app/headless.hpp"

#include <iostream>
#include <sstream>
#include <string>

#include "app/game.hpp"
#include "engine/strict.hpp"
#include "frontend/frame_stats.hpp"

namespace app {
namespace {

constexpr double kLongestReplay = 1e6;  // a replay runs to its recording's last frame, as far as --seconds may
constexpr double kEpsilon = 1e-9;

std::string shown(double seconds) {
    std::ostringstream text;
    text << seconds;
    return text.str();
}

// Exit 3: a run that ends short of its aim says which aim and what ended it.
int notReached(const Game& game, const std::string& endedBy) {
    const Options& o = game.options();
    std::string aim;
    if (o.exitOnScene) aim = "scene " + std::to_string(*o.exitOnScene) + " (--exit-on-scene)";
    if (o.loops) {
        aim += (aim.empty() ? "" : " or ") + std::to_string(*o.loops) + " loops (--loops; " +
               std::to_string(game.loops()) + " done)";
    }
    std::cerr << "tinkerlane: not reached: " << aim << ", " << endedBy << '\n';
    return 3;
}

int runFrames(Game& game, frontend::FrameStats* stats) {
    const Options& o = game.options();
    const double seconds = o.seconds.value_or(game.replayEnd() ? kLongestReplay : kHeadlessSeconds);
    double platformTime = 0;  // runs on while an ad stops game time, and bounds such a run
    engine::Engine& engine = game.engine();
    engine.deferParticleMotion(true);  // particles are seen only in screenshots, which settle them first
    while (true) {
        if (o.exitOnScene && engine.sceneIndex() == *o.exitOnScene) return 0;
        if (game.loopsDone()) return 0;
        const bool aimed = o.exitOnScene || o.loops;
        if (engine.now() + kEpsilon >= seconds || platformTime > seconds + kHeadlessSeconds) {
            if (!aimed) return 0;
            return notReached(game, "within " + shown(seconds) + " seconds of game time (--seconds)");
        }
        if (const auto end = game.replayEnd(); end && engine.frame() >= *end) {
            if (!aimed) return 0;
            return notReached(game, "by the recording's last frame, " + std::to_string(*end));
        }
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
    game.warnUnwrittenOutputs();
    return code;
}

}  // namespace app

#include "app/game.hpp"

#include <stdexcept>

#include "app/behaviours.hpp"
#include "engine/dump.hpp"

namespace app {
namespace {

std::ofstream openOutput(const std::string& path, const char* what) {
    std::ofstream out(path);
    if (!out) throw std::runtime_error(path + ": cannot write the " + what);
    return out;
}

}  // namespace

Game::Game(const Options& options) : options_(options), content_(options.content.empty() ? TL_CONTENT_DIR : options.content) {
    engine::EngineConfig config;
    config.scenesFolder = options_.scenes.empty() ? content_ + "/scenes" : options_.scenes;
    registerGameBehaviours(config.registry);
    config.collections = engine::SpriteCollections::load(content_ + "/art/collections.json");
    config.seed = options_.seed;
    engine_ = std::make_unique<engine::Engine>(std::move(config));
    engine_->debug().setVerbose(options_.verbose);
    if (!options_.log.empty()) {
        logFile_ = openOutput(options_.log, "log");
        engine_->log().setOutput(&logFile_);
    }
    if (!options_.trace.empty()) {
        traceFile_ = openOutput(options_.trace, "trace");
        engine_->trace().setOutput(&traceFile_);
    }
    engine_->log().setObserver([this](const engine::LogLine& line) {
        engine_->trace().event("log", {{"level", line.level == engine::LogLevel::Info ? "info" : "warning"}, {"text", line.text}});
    });
    if (!options_.input.empty()) input_ = InputScript::load(options_.input);
    dumped_.assign(options_.dumps.size(), false);
    engine_->boot(options_.scene);
    writeDueDumps();
}

Game::~Game() = default;

void Game::beforeFrame(double /*dt*/) {
    if (input_) input_->apply(*engine_, engine_->now() + options_.dt);
}

bool Game::gameStopped() const { return false; }

void Game::step() { engine_->step(options_.dt); }

void Game::writeDueDumps() {
    for (std::size_t i = 0; i < options_.dumps.size(); ++i) {
        if (dumped_[i] || engine_->now() + 1e-9 < options_.dumps[i].t) continue;
        dumped_[i] = true;
        openOutput(options_.dumps[i].path, "dump") << engine::dumpScene(*engine_).dump(2) << '\n';
    }
}

}  // namespace app

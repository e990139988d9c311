#include "app/game.hpp"

#include <stdexcept>

#include "ads/networks.hpp"
#include "app/autoplay/autoplay.hpp"
#include "app/behaviours.hpp"
#include "engine/dump.hpp"
#include "frontend/letterbox.hpp"

namespace app {
namespace {

std::ofstream openOutput(const std::string& path, const char* what) {
    std::ofstream out(path);
    if (!out) throw std::runtime_error(path + ": cannot write the " + what);
    return out;
}

// Headless, a full-screen ad closes itself; in the window the player closes it.
ads::sdk::SimSettings adSettings(const Options& o) {
    ads::sdk::SimSettings ads;
    ads.fillRate = o.adFill;
    ads.seed = o.seed;
    ads.loadLatencySeconds = o.adLatency;
    ads.deliverOnWorkerThread = o.adThreads;
    ads.autoCloseSeconds = o.headless ? o.adClose : 0;
    ads.off = o.ads == "off";
    ads.pacedHandOvers = o.headless;  // headless runs repeat exactly from their seed
    return ads;
}

}  // namespace

Game::Game(const Options& options) : options_(options), content_(options.content) {
    engine::EngineConfig config;
    config.scenesFolder = options_.scenes.empty() ? content_ + "/scenes" : options_.scenes;
    registerGameBehaviours(config.registry);
    config.collections = engine::SpriteCollections::load(content_ + "/art/collections.json");
    config.seed = options_.seed;
    adNetwork_ = std::make_unique<ads::sdk::SimNetwork>(adSettings(options_), [this](auto network, auto kind, auto what) {
        if (engine_) engine_->trace().event("ad", {{"network", network}, {"kind", kind}, {"what", what}});
    });
    ads::setNetworks({adNetwork_.get(), adNetwork_.get()});
    adOverlay_ = std::make_unique<AdOverlay>(*adNetwork_);
    engine_ = std::make_unique<engine::Engine>(std::move(config));
    checkSceneIndex("--scene", options_.scene);
    if (options_.exitOnScene) checkSceneIndex("--exit-on-scene", *options_.exitOnScene);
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
    shot_.assign(options_.screenshots.size(), false);
    if (!options_.screenshots.empty()) {
        pictures_ = frontEnd().pictures(options_.width, options_.height, content_, *adOverlay_);
        const auto view = frontend::letterbox(options_.width, options_.height, engine::Camera{}.aspect);
        engine_->setViewport({static_cast<float>(view.w), static_cast<float>(view.h)});
    }
    engine_->checkScenes();  // a bad scene file is reported before play, not mid-game
    engine_->boot(options_.scene);
    if (options_.autoplay)
        autoplay_ = std::make_unique<autoplay::Autoplay>(*engine_, options_.seed, [this] { return closeFullScreenAd(); });
    writeDueOutputs();
}

void Game::checkSceneIndex(const char* flag, int index) const {
    const int last = engine_->sceneCount() - 1;
    if (index > last)
        throw std::invalid_argument(std::string(flag) + ": expected a scene index from 0 to " + std::to_string(last) +
                                    ", got '" + std::to_string(index) + "'");
}

// The ad network's worker stops first: its events post into the engine's main loop.
Game::~Game() {
    finishAdEvents();
    pictures_.reset();
    engine_.reset();
    ads::setNetworks({});
}

void Game::beforeFrame(double dt) {
    adNetwork_->update(dt);
    if (input_) input_->apply(*engine_, engine_->now() + options_.dt);
    if (autoplay_) autoplay_->beforeFrame();
}

bool Game::gameStopped() const { return adNetwork_->isCovering(); }

bool Game::closeFullScreenAd() {
    if (!adNetwork_->isCovering()) return false;
    adNetwork_->closeFullScreen();
    return true;
}

void Game::step() {
    adNetwork_->handOverEvents();
    engine_->step(options_.dt);
}

// No ad event is lost at the end: those still on their way, and those the last frame handed over,
// reach their handlers.
void Game::finishAdEvents() {
    adNetwork_->finishDelivery();
    engine_->runPosted();
}

void Game::writeDueOutputs() {
    auto due = [this](std::vector<bool>& done, std::size_t i, double t) {
        if (done[i] || engine_->now() + 1e-9 < t) return false;
        done[i] = true;
        return true;
    };
    for (std::size_t i = 0; i < options_.dumps.size(); ++i)
        if (due(dumped_, i, options_.dumps[i].t)) writeDump(options_.dumps[i].path);
    for (std::size_t i = 0; i < options_.screenshots.size(); ++i)
        if (due(shot_, i, options_.screenshots[i].t)) pictures_->save(*engine_, options_.screenshots[i].path);
    checkOutputs();
}

void Game::writeDump(const std::string& path) const {
    std::ofstream out = openOutput(path, "dump");
    out << engine::dumpScene(*engine_).dump(2) << '\n';
    out.close();
    if (!out) throw std::runtime_error(path + ": cannot write the dump");
}

// A stream that failed once has lost lines: the run is not the one asked for.
void Game::checkOutputs() const {
    if (logFile_.is_open() && !logFile_) throw std::runtime_error(options_.log + ": cannot write the log");
    if (traceFile_.is_open() && !traceFile_) throw std::runtime_error(options_.trace + ": cannot write the trace");
}

void Game::finishOutputs() {
    finishAdEvents();
    if (logFile_.is_open()) logFile_.flush();
    if (traceFile_.is_open()) traceFile_.flush();
    checkOutputs();
}

}  // namespace app

#include "app/game.hpp"

#include <filesystem>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "ads/networks.hpp"
#include "app/asset_check.hpp"
#include "app/autoplay/autoplay.hpp"
#include "app/behaviours.hpp"
#include "app/files_apart.hpp"
#include "app/prefixed_lines.hpp"
#include "engine/content_path.hpp"
#include "engine/dump.hpp"
#include "engine/scene_error.hpp"
#include "frontend/game_clock.hpp"
#include "frontend/letterbox.hpp"

namespace app {
namespace {

std::ofstream openOutput(const std::string& path, const char* what) {
    std::ofstream out(path);
    if (!out) throw std::runtime_error(path + ": cannot write the " + what);
    return out;
}

// The recording is written at the end of the run; a path that cannot take it is found at the start,
// and a file that was not there is not left behind by a run that then fails.
void checkWritable(const std::string& path, const char* what) {
    std::error_code error;
    const bool existed = std::filesystem::exists(path, error);
    if (!std::ofstream(path, std::ios::app)) throw std::runtime_error(path + ": cannot write the " + what);
    if (!existed) std::filesystem::remove(path, error);
}

// A --dump or --screenshot after the run's last moment would silently never be written.
void checkTimesWithin(const std::vector<TimedFile>& files, const char* flag, std::optional<double> end) {
    if (!end) return;
    for (const TimedFile& f : files)
        if (f.t > *end + 1e-9) {
            std::ostringstream text;
            text << flag << ": " << f.t << "=" << shownValue(f.path) << " is after the run's end at " << *end
                 << " seconds (--seconds)";
            throw std::invalid_argument(text.str());
        }
}

// Inputs kept for F9 in the window: far more than a player makes in an hour of play.
constexpr std::size_t kKeptEvents = 200000;

void takeRecordedSettings(Options& o, const RecordingSettings& s) {
    o.seed = s.seed;
    o.dt = s.dt;
    o.scene = s.scene;
    o.ads = s.ads;
    o.adFill = s.adFill;
    o.adLatency = s.adLatency;
    o.adThreads = s.adThreads;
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
    checkFilesApart(options_);
    if (!options_.autoplayChoice.empty() && !options_.autoplay)
        throw std::invalid_argument("--autoplay-choice: needs --autoplay");
    if (!options_.input.empty() && Replay::isRecording(options_.input)) {
        if (options_.autoplay) throw std::invalid_argument("--autoplay: a recording plays its own inputs");
        replay_ = Replay::load(options_.input);
        takeRecordedSettings(options_, replay_->settings());
    } else if (!options_.input.empty() && options_.autoplay) {
        throw std::invalid_argument("--autoplay: cannot play beside --input's pointer timeline; give one of them");
    }
    // A replay runs to its recording's last frame: only --seconds bounds it beforehand.
    const std::optional<double> end =
        options_.headless && !replay_ ? options_.seconds.value_or(kHeadlessSeconds) : options_.seconds;
    checkTimesWithin(options_.dumps, "--dump", end);
    checkTimesWithin(options_.screenshots, "--screenshot", end);
    engine::EngineConfig config;
    config.scenesFolder = options_.scenes.empty() ? content_ + "/scenes" : options_.scenes;
    if (options_.scenes.empty()) engine::checkResolvesInside(content_, config.scenesFolder);
    const std::string sceneTable = config.scenesFolder + "/scenes.json";
    registerGameBehaviours(config.registry);
    engine::checkResolvesInside(content_, content_ + "/art");
    const std::string collections = content_ + "/art/collections.json";
    engine::checkResolvesInside(content_, collections);
    config.collections = engine::SpriteCollections::load(collections);
    config.seed = options_.seed;
    ads::sdk::SimSettings ads = adSettings(options_);
    if (replay_) ads.autoCloseSeconds = replay_->settings().adAutoClose;
    adNetwork_ = std::make_unique<ads::sdk::SimNetwork>(ads, [this](auto network, auto kind, auto what) {
        if (engine_) engine_->trace().event("ad", {{"network", network}, {"kind", kind}, {"what", what}});
    });
    ads::setNetworks({adNetwork_.get(), adNetwork_.get()});
    adOverlay_ = std::make_unique<AdOverlay>(*adNetwork_, [this](AdStep::Kind kind) { dismissAd(kind); });
    engine_ = std::make_unique<engine::Engine>(std::move(config));
    if (engine_->sceneCount() == 0) throw engine::SceneError(sceneTable, "/scenes", "the scene table is empty");
    checkSceneIndex(replay_ ? options_.input + ": /recording/scene" : "--scene", options_.scene);
    if (options_.exitOnScene) checkSceneIndex("--exit-on-scene", *options_.exitOnScene);
    engine_->debug().setVerbose(options_.verbose);
    engine_->setStrict(options_.strict);
    if (!options_.log.empty()) {
        logFile_ = openOutput(options_.log, "log");
        engine_->log().setOutput(&logFile_);
    }
    if (options_.trace == kStandardOutput) {
        traceLines_ = std::make_unique<PrefixedLines>(std::cout, "trace: ");
        engine_->trace().setOutput(traceLines_.get());
    } else if (!options_.trace.empty()) {
        traceFile_ = openOutput(options_.trace, "trace");
        engine_->trace().setOutput(&traceFile_);
    }
    engine_->log().setObserver([this](const engine::LogLine& line) {
        engine_->trace().event(
            "log", {{"level", line.level == engine::LogLevel::Info ? "info" : "warning"}, {"text", line.text}});
    });
    if (!options_.input.empty() && !replay_) input_ = InputScript::load(options_.input);
    if (!options_.record.empty()) checkWritable(options_.record, "recording");
    if (!options_.record.empty() || !options_.headless) {
        // The window steps the game by its own fixed frame, whatever --dt says.
        const double dt = options_.headless ? options_.dt : frontend::FixedStep::kStep;
        const RecordingSettings settings{options_.seed,      dt,
                                         options_.scene,     options_.ads,
                                         options_.adFill,    options_.adLatency,
                                         options_.adThreads, ads.autoCloseSeconds};
        recorder_ = std::make_unique<Recorder>(settings, kKeptEvents);
    }
    engine_->setStepObserver([this] { beforeStep(); });
    dumped_.assign(options_.dumps.size(), false);
    shot_.assign(options_.screenshots.size(), false);
    if (!options_.screenshots.empty()) {
        pictures_ = frontEnd().pictures(options_.width, options_.height, content_, *adOverlay_);
        const auto view = frontend::letterbox(options_.width, options_.height, engine::Camera{}.aspect);
        engine_->setViewport({static_cast<float>(view.w), static_cast<float>(view.h)});
    }
    engine_->checkScenes();  // a bad scene file is reported before play, not mid-game
    try {
        engine_->boot(options_.scene);
        noteScene();
    } catch (...) {
        // As ~Game does, which does not run for a constructor that throws.
        adNetwork_->finishDelivery();
        pictures_.reset();
        engine_.reset();
        ads::setNetworks({});
        throw;
    }
    if (options_.autoplay) {
        const auto choices = options_.autoplayChoice.empty()
                                 ? autoplay::Choices{}
                                 : autoplay::Choices::parse("--autoplay-choice", options_.autoplayChoice);
        autoplay_ = std::make_unique<autoplay::Autoplay>(
            *engine_, options_.seed, [this] { return closeFullScreenAd(); }, choices);
    }
    writeDueOutputs();
}

void Game::noteScene() {
    const int scene = engine_->sceneIndex();
    if (scene == lastScene_) return;
    if (lastScene_ == engine_->sceneCount() - 1) ++loops_;
    lastScene_ = scene;
    if (options_.strict) checkSceneAssets(*engine_, content_);
}

void Game::beforeStep() {
    if (recorder_) recorder_->beforeStep(*engine_);
    noteScene();  // a load by the window's own steps
}

void Game::checkSceneIndex(const std::string& flag, int index) const {
    const int last = engine_->sceneCount() - 1;
    if (index > last)
        throw std::invalid_argument(flag + ": expected a scene index from 0 to " + std::to_string(last) + ", got '" +
                                    std::to_string(index) + "'");
}

// The ad network's worker stops first: its events post into the engine's main loop.
Game::~Game() {
    finishAdEvents();
    pictures_.reset();
    engine_.reset();
    ads::setNetworks({});
}

// A replay plays the ad side recorded before each frame once; while an ad still covers the game
// after that, time runs on as it would.
void Game::beforeFrame(double dt) {
    const std::uint64_t frame = engine_->frame() + 1;
    if (replay_ && replayedAds_ != frame) {
        replayedAds_ = frame;
        for (const AdStep& step : replay_->adSteps(frame)) adStep(step);
    } else {
        adStep({AdStep::Kind::Time, dt});
    }
    if (replay_) replay_->applyPointer(*engine_);
    if (input_) input_->apply(*engine_, engine_->now() + options_.dt);
    if (autoplay_) autoplay_->beforeFrame();
}

void Game::adStep(AdStep step) {
    if (recorder_) recorder_->adStep(step);
    switch (step.kind) {
        case AdStep::Kind::Time:
            adNetwork_->update(step.seconds);
            break;
        case AdStep::Kind::Close:
            adNetwork_->closeFullScreen();
            break;
        case AdStep::Kind::Skip:
            adNetwork_->skipFullScreen();
            break;
    }
}

// A replay runs every frame the recorded run ran: the window may finish a frame's steps after an
// ad has come up.
bool Game::gameStopped() const {
    if (replay_ && engine_->frame() < replay_->frames()) return false;
    return adNetwork_->isCovering();
}

void Game::dismissAd(AdStep::Kind kind) { adStep({kind}); }

bool Game::closeFullScreenAd() {
    if (!adNetwork_->isCovering()) return false;
    dismissAd(AdStep::Kind::Close);
    return true;
}

void Game::step() {
    adNetwork_->handOverEvents();
    engine_->step(options_.dt);
    noteScene();
}

// No ad event is lost at the end: those still on their way, and those the last frame handed over,
// reach their handlers.
void Game::finishAdEvents() {
    adNetwork_->finishDelivery();
    engine_->runPosted();
}

std::optional<std::uint64_t> Game::replayEnd() const {
    if (!replay_) return std::nullopt;
    return replay_->frames();
}

std::optional<std::string> Game::reloadScene() {
    const int index = engine_->sceneIndex();
    try {
        engine_->readScene(index);
    } catch (const engine::SceneError& e) {
        return std::string(e.what());
    }
    engine_->loadScene(index);
    return std::nullopt;
}

bool Game::saveRecording(const std::string& path) const {
    if (!recorder_) throw std::runtime_error(path + ": this run keeps no inputs (see --record)");
    recorder_->write(path, engine_->frame());
    return recorder_->complete();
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
        if (due(shot_, i, options_.screenshots[i].t)) {
            engine_->settleParticles();
            pictures_->save(*engine_, options_.screenshots[i].path);
        }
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
    if (traceLines_ && !*traceLines_) throw std::runtime_error("standard output: cannot write the trace");
}

void Game::warnUnwrittenOutputs() const {
    auto warn = [this](const std::vector<TimedFile>& files, const std::vector<bool>& done, const char* flag) {
        for (std::size_t i = 0; i < files.size(); ++i)
            if (!done[i])
                std::cerr << "tinkerlane: warning: " << flag << " " << files[i].t << "=" << shownValue(files[i].path)
                          << " not written: the run ended at " << engine_->now() << " seconds\n";
    };
    warn(options_.dumps, dumped_, "--dump");
    warn(options_.screenshots, shot_, "--screenshot");
}

void Game::finishOutputs() {
    finishAdEvents();
    if (logFile_.is_open()) logFile_.flush();
    if (traceFile_.is_open()) traceFile_.flush();
    if (traceLines_) traceLines_->flush();
    checkOutputs();
    if (!options_.record.empty()) saveRecording(options_.record);
}

}  // namespace app

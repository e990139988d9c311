/*
 * Builds and drives the engine for the controller tests. A boot helper picks the fakes or the
 * simulated network, and boot() installs that choice before it creates the engine and loads the
 * menu. Tests then advance time through frame() and read what is new in the log or the trace;
 * TearDown ends the run and checks that the controller is gone.
 */
#include "ads_fixture.hpp"

#include <utility>

#include "ads/ad_access.hpp"
#include "ads/networks.hpp"
#include "app/behaviours.hpp"
#include "support/ad_run.hpp"

namespace engine {

// Declared in LogLine's own namespace, where GoogleTest finds it by argument-dependent lookup.
void PrintTo(const LogLine& line, std::ostream* out) {
    *out << (line.level == LogLevel::Info ? "info \"" : "warning \"") << line.text << '"';
}

}  // namespace engine

namespace adstest {

engine::LogLine infoLine(std::string text) { return {engine::LogLevel::Info, std::move(text)}; }

engine::LogLine warningLine(std::string text) { return {engine::LogLevel::Warning, std::move(text)}; }

const engine::Methods<BannerStation>& BannerStation::methods() {
    static const engine::Methods<BannerStation> none;
    return none;
}

void BannerStation::start() {
    ads::withController(engine(), [](ads::GoogleAdMobController& c) { c.RequestBannerAd(); });
}

void ControllerTest::TearDown() {
    testsupport::endAdRun(sim_.get(), engine_);
    EXPECT_EQ(ads::GoogleAdMobController::Instance(), nullptr);
}

engine::Engine& ControllerTest::bootWithFakes(const std::string& folder) { return boot(folder, {&admob_, &pellora_}); }

engine::Engine& ControllerTest::bootWithSim(const ads::sdk::SimSettings& settings) {
    sim_ = std::make_unique<ads::sdk::SimNetwork>(settings, [this](auto network, auto kind, auto what) {
        simTrace_.push_back(std::string(network) + " " + std::string(kind) + " " + std::string(what));
    });
    // The one simulator stands in for both networks, so their calls end up in a single trace.
    return boot(TL_ADS_FIXTURES, {sim_.get(), sim_.get()});
}

engine::Engine& ControllerTest::boot(const std::string& folder, ads::Networks networks) {
    // Has to precede the engine's boot, during which BannerStation::start can already ask the
    // controller for a banner.
    ads::setNetworks(networks);
    engine::EngineConfig config{folder, {}, {}, 1};
    app::registerGameBehaviours(config.registry);
    config.registry.add<BannerStation>();
    engine_ = std::make_unique<engine::Engine>(std::move(config));
    engine_->boot(kMenu);
    return *engine_;
}

void ControllerTest::frame() {
    // Runs even while an ad covers the game, when the early return below holds back both events
    // and game time. With the fakes `sim_` is null and a frame is just an engine step.
    if (sim_) sim_->update(kFrame);
    if (sim_ && sim_->isCovering()) return;
    if (sim_) sim_->handOverEvents();
    engine_->step(kFrame);
}

void ControllerTest::run(int frames) {
    for (int i = 0; i < frames; ++i) frame();
}

ads::GoogleAdMobController& ControllerTest::controller() const {
    ads::GoogleAdMobController* controller = ads::GoogleAdMobController::Instance();
    if (!controller) throw std::logic_error("no ad controller");
    return *controller;
}

std::vector<engine::LogLine> ControllerTest::newLines() {
    const auto& lines = engine_->log().lines();
    // With `linesSeen_` at 3 and five lines in the log, this copies the last two and the mark
    // moves to 5.
    std::vector<engine::LogLine> fresh(lines.begin() + static_cast<std::ptrdiff_t>(linesSeen_), lines.end());
    linesSeen_ = lines.size();
    return fresh;
}

std::vector<std::string> ControllerTest::newSimTrace() { return std::exchange(simTrace_, {}); }

}  // namespace adstest

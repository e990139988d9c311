/*
 * Builds an engine over a simulated ad network and drives the two by hand, a fixed frame at a
 * time. boot() has to come first, since frame() steps the objects it creates. What the engine and
 * the ads trace goes as JSON lines into one string stream, which traced() parses afresh on each
 * call and forgetTrace() empties.
 */
#include "flow_fixture.hpp"

#include <algorithm>
#include <string>

#include "ads/google_admob_controller.hpp"
#include "ads/networks.hpp"
#include "app/behaviours.hpp"
#include "support/ad_run.hpp"

namespace flowtest {

void FlowTest::TearDown() {
    testsupport::endAdRun(sim_.get(), engine_);
    EXPECT_EQ(ads::GoogleAdMobController::Instance(), nullptr);
}

engine::Engine& FlowTest::boot(const ads::sdk::SimSettings& ads, int scene) {
    // Ad events go into the trace, as the app writes them.
    sim_ = std::make_unique<ads::sdk::SimNetwork>(ads, [this](auto network, auto kind, auto what) {
        // The network is made before the engine, so an event raised in between finds engine_ null
        // and leaves no trace.
        if (engine_) engine_->trace().event("ad", {{"network", network}, {"kind", kind}, {"what", what}});
    });
    ads::setNetworks({sim_.get(), sim_.get()});
    engine::EngineConfig config;
    config.scenesFolder = TL_FLOW_FIXTURES;
    app::registerGameBehaviours(config.registry);
    config.collections = engine::SpriteCollections::load(std::string(TL_CONTENT_DIR) + "/art/collections.json");
    engine_ = std::make_unique<engine::Engine>(std::move(config));
    // Set before the scene boots, so that the boot's own events are captured too.
    engine_->trace().setOutput(&trace_);
    engine_->boot(scene);
    return *engine_;
}

void FlowTest::frame() {
    sim_->update(kFrame);
    // Checked after the sim's update, so an ad that ends in this update lets the game step in the
    // same frame.
    if (!sim_->isCovering()) engine_->step(kFrame);
}

void FlowTest::run(int frames) {
    for (int i = 0; i < frames; ++i) frame();
}

std::vector<nlohmann::json> FlowTest::traced(std::initializer_list<std::string_view> kinds) const {
    std::vector<nlohmann::json> events;
    std::istringstream lines(trace_.str());
    for (std::string line; std::getline(lines, line);) {
        auto event = nlohmann::json::parse(line);
        if (std::find(kinds.begin(), kinds.end(), event["ev"].get<std::string>()) != kinds.end())
            events.push_back(std::move(event));
    }
    return events;
}

void FlowTest::forgetTrace() { trace_.str(""); }

}  // namespace flowtest

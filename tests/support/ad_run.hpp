#pragma once
// Ends a test that ran the engine over ad networks, in the one safe order: the simulated
// network's worker stops first (its events post into the engine's main loop), then the engine
// goes, then the networks are forgotten.

#include <memory>

#include "ads/networks.hpp"
#include "ads/sdk/sim_network.hpp"
#include "engine/engine.hpp"

namespace testsupport {

inline void endAdRun(ads::sdk::SimNetwork* sim, std::unique_ptr<engine::Engine>& engine) {
    if (sim) sim->finishDelivery();
    engine.reset();
    ads::setNetworks({});
}

}  // namespace testsupport

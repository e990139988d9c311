#pragma once

#include "engine/behaviour_registry.hpp"

namespace app {

// Every behaviour type of the game, for the scene files.
void registerGameBehaviours(engine::BehaviourRegistry& registry);

}  // namespace app

/*
 * Adds the two script types to the caller's registry and keeps no state of its own.
 */
#include "flow/register.hpp"

#include "engine/behaviour_registry.hpp"
#include "flow/bg_sound_controller.hpp"
#include "flow/loading.hpp"

namespace flow {

void registerBehaviours(engine::BehaviourRegistry& registry) {
    registry.add<BgSoundController>();
    registry.add<Loading>();
}

}  // namespace flow

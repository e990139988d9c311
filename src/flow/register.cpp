/*
 * Adds four behaviour classes to the registry passed in, naming each as a template argument, so no
 * object is needed to register one.
 */
#include "flow/register.hpp"

#include "engine/behaviour_registry.hpp"
#include "flow/bg_sound_controller.hpp"
#include "flow/chosen_wheel.hpp"
#include "flow/loading.hpp"
#include "flow/tap_answer.hpp"

namespace flow {

void registerBehaviours(engine::BehaviourRegistry& registry) {
    registry.add<BgSoundController>();
    registry.add<ChosenWheel>();
    registry.add<Loading>();
    registry.add<TapAnswer>();
}

}  // namespace flow

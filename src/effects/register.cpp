#include "effects/register.hpp"

#include "engine/behaviour_registry.hpp"

namespace effects {

void registerBehaviours(engine::BehaviourRegistry& /*registry*/) {}

}  // namespace effects

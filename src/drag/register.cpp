#include "drag/register.hpp"

#include "engine/behaviour_registry.hpp"

namespace drag {

void registerBehaviours(engine::BehaviourRegistry& /*registry*/) {}

}  // namespace drag

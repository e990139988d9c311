#include "drag/register.hpp"

#include "drag/drag.hpp"
#include "engine/behaviour_registry.hpp"

namespace drag {

void registerBehaviours(engine::BehaviourRegistry& registry) { registry.add<Drag>(); }

}  // namespace drag

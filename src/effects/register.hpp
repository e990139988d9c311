#pragma once

namespace engine {
class BehaviourRegistry;
}

namespace effects {

// Makes this module's behaviours known to scene files by type name.
void registerBehaviours(engine::BehaviourRegistry& registry);

}  // namespace effects

#include "stations/register.hpp"

#include "engine/behaviour_registry.hpp"

namespace stations {

void registerBehaviours(engine::BehaviourRegistry& /*registry*/) {}

}  // namespace stations

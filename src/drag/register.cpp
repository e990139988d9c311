/*
 * Adds Drag, Drag1 and ReleaseTap to the caller's registry, which it neither owns nor keeps.
 */
#include "drag/register.hpp"

#include "drag/drag.hpp"
#include "drag/pipe_drag.hpp"
#include "drag/release_tap.hpp"
#include "engine/behaviour_registry.hpp"

namespace drag {

void registerBehaviours(engine::BehaviourRegistry& registry) {
    registry.add<Drag>();
    registry.add<Drag1>();
    registry.add<ReleaseTap>();
}

}  // namespace drag

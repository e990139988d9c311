/*
 * Registers the effect behaviours: seven that run a fixed tween, one timed blink and one slide. An
 * effect left out here stays unknown to scene files.
 */
#include "effects/register.hpp"

#include "effects/blink_effect.hpp"
#include "effects/slide_effect.hpp"
#include "effects/tween_effects.hpp"
#include "engine/behaviour_registry.hpp"

namespace effects {

void registerBehaviours(engine::BehaviourRegistry& registry) {
    registry.add<ArrowEffect>();
    registry.add<ButtonEffect>();
    registry.add<DownArrowEffect>();
    registry.add<LeftArrowEffect>();
    registry.add<ScaleBtnEffect>();
    registry.add<PlayButtonTween>();
    registry.add<Rotation>();
    registry.add<BlinkEffect>();
    registry.add<SlideEffect>();
}

}  // namespace effects

/*
 * Runs one endless routine per object, drawing a fresh random length for each phase.
 */
#include "effects/blink_effect.hpp"

#include "engine/engine.hpp"

namespace effects {

const engine::Methods<BlinkEffect>& BlinkEffect::methods() {
    static const engine::Methods<BlinkEffect> none;
    return none;
}

void BlinkEffect::start() { engine::adoptRoutine(*this, blink()); }

engine::Routine BlinkEffect::blink() {
    while (true) {
        // The hidden phase comes first, so the object vanishes as soon as the routine runs.
        object().hide();
        time = engine().random().value();
        co_await wait(time);
        object().show();
        time = engine().random().value();
        co_await wait(time);
    }
}

}  // namespace effects

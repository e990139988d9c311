/*
 * Runs one delayed turn in two steps joined by name: the `slide` routine sends off a tween, whose
 * completion calls `slideDone` through the method table.
 */
#include "effects/slide_effect.hpp"

#include "engine/engine.hpp"
#include "engine/step_abort.hpp"

namespace effects {
namespace {

engine::Axes onAxis(const std::string& axis, float angle) {
    if (axis == "x") return {.x = angle};
    if (axis == "y") return {.y = angle};
    if (axis == "z") return {.z = angle};
    // `axis` is a public field that code can set directly, so an unknown value ends the step here.
    throw engine::StepAbort("SlideEffect: axis '" + axis + "' is not x, y or z");
}

}  // namespace

const engine::Methods<SlideEffect>& SlideEffect::methods() {
    // The completion finds `slideDone` by this string, so it must match the one given in `slide`.
    static const engine::Methods<SlideEffect> table{{"slide", &SlideEffect::slide},
                                                    {"slideDone", &SlideEffect::slideDone}};
    return table;
}

void SlideEffect::configure(engine::Settings& settings) {
    settings.read("angle", angle);
    settings.read("time", time);
    settings.read("speed", speed);
    settings.read("axis", axis, {"x", "y", "z"});
}

engine::Routine SlideEffect::slide() {
    co_await wait(0.5);
    engine::TweenRequest turn = engine::rotate(onAxis(axis, angle)).time(time).onComplete("slideDone");
    if (speed > 0) turn.speedValue = speed;
    tween(object(), std::move(turn));
}

// The behaviour goes only here: removed any earlier, it would never hear its turn complete.
void SlideEffect::slideDone() {
    // Static, so the flag outlives this behaviour and is shared by every SlideEffect.
    isSlideEffectDone = true;
    engine().removeBehaviour(*this);
}

}  // namespace effects

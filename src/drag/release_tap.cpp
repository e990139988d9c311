#include "drag/release_tap.hpp"

#include "engine/engine.hpp"
#include "engine/step_abort.hpp"

namespace drag {
namespace {

bool enabledButton(const engine::GameObject& object) { return object.button && object.button->enabled; }

}  // namespace

const engine::Methods<ReleaseTap>& ReleaseTap::methods() {
    static const engine::Methods<ReleaseTap> none;
    return none;
}

void ReleaseTap::onPointerDown() { pressedWhileEnabled_ = enabledButton(object()); }

void ReleaseTap::onPointerUp() {
    const engine::GameObject& pressed = object();
    const engine::Vec3 at = engine().pointerWorld();
    if (!pressedWhileEnabled_ || !enabledButton(pressed) || pressed.hitBy({at.x, at.y})) return;
    engine::GameObject& target = find(pressed.button->target);
    for (const auto& behaviour : target.behaviours())
        if (behaviour->hasMethod(pressed.button->method))
            return engine().call(*behaviour, pressed.button->method, engine::CallCause::Tap);
    throw engine::StepAbort("no behaviour on '" + target.name() + "' has a method '" + pressed.button->method + "'");
}

}  // namespace drag

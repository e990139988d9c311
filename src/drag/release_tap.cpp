/*
 * Turns a release away from the pressed button into a tap, carrying the button's enabled state
 * from press to release.
 */
#include "drag/release_tap.hpp"

#include "engine/engine.hpp"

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
    engine::GameObject& pressed = object();
    const engine::Vec3 at = engine().pointerWorld();
    // A button enabled or disabled while held gives no tap: both ends must agree.
    if (!pressedWhileEnabled_ || !enabledButton(pressed) || pressed.hitBy({at.x, at.y})) return;
    engine().tapButton(pressed);
}

}  // namespace drag

// The single pointer: press on the topmost collider, drag on every held frame, release; a press
// and release on an enabled button is a tap, which calls the method the scene binds to it. A hold
// button calls instead once it has been held long enough.

#include "engine/engine.hpp"

#include <algorithm>

#include "engine/json_text.hpp"

namespace engine {
namespace {

template <class Hook>
void tellBehaviours(Engine& engine, GameObject& object, const char* what, Hook hook) {
    // Copy the list: a callback may add behaviours to the object. A removed behaviour hears no
    // more of the pointer, though it stays until the frame ends: a part's Drag that removed
    // itself on the drop has handed the part to the station and must not put it back.
    std::vector<Behaviour*> targets;
    for (const auto& b : object.behaviours()) targets.push_back(b.get());
    for (Behaviour* b : targets)
        if (!b->removed()) engine.runStep(what, &object, [&] { hook(*b); });
}

}  // namespace

void Engine::setPointer(Vec2 screen, bool down) {
    constexpr auto kFar = static_cast<float>(kLargestNumber);
    pointerScreen_ = {std::clamp(screen.x, -kFar, kFar), std::clamp(screen.y, -kFar, kFar)};
    pointerDown_ = down;
}

GameObject* Engine::topmostHit(Vec2 world) const {
    GameObject* best = nullptr;
    // The hit test first: it turns away at once the many objects that take no pointer.
    for (const auto& object : objects_.all())
        if (object->hitBy(world) && !object->dying() && object->activeInHierarchy() &&
            (!best || drawsBefore(*best, *object)))
            best = object.get();
    return best;
}

GameObject* Engine::heldButton() const {
    GameObject* pressed = tryFindId(pressed_);
    if (!pressed || pressed->dying() || !pointerDown_ || !pressedButtonEnabled_) return nullptr;
    if (!pressed->button || !pressed->button->enabled) return nullptr;
    const Vec3 world = pointerWorld();
    return pressed->hitBy({world.x, world.y}) ? pressed : nullptr;
}

// Counted before this frame's press, so that a hold, like everything else, starts counting on
// the frame after it began.
void Engine::advanceHold(double dt) {
    GameObject* held = heldButton();
    if (held && held->button->hold > 0) {
        if (held->id() != holding_) {
            holding_ = held->id();
            holdFill_ = 0;
            holdSpent_ = false;
        }
        if (holdSpent_) return;  // full, until the pointer lets go
        holdFill_ += dt / held->button->hold;
        if (holdFill_ < 1 - 1e-9) return;
        holdFill_ = 1;
        holdSpent_ = true;
        return tapButton(*held);
    }
    if (!holding_) return;
    holdFill_ -= dt / kHoldEmptySeconds;
    if (holdFill_ > 0 && tryFindId(holding_)) return;
    holding_ = 0;
    holdFill_ = 0;
}

void Engine::tapButton(GameObject& button) {
    runStep("tap", &button, [&] {
        GameObject& target = find(button.button->target);
        for (const auto& b : target.behaviours())
            if (b->hasMethod(button.button->method)) return call(*b, button.button->method, CallCause::Tap);
        fault("no behaviour on '" + target.name() + "' has a method '" + button.button->method + "'");
    });
}

void Engine::dispatchPointer(double dt) {
    advanceHold(dt);
    const bool down = pointerDown_, wasDown = pointerWasDown_;
    pointerWasDown_ = down;
    if (!down && !wasDown) return;  // most frames: nothing held, nothing let go
    const Vec3 world = pointerWorld();
    if (down && !wasDown) {
        GameObject* hit = topmostHit({world.x, world.y});
        pressed_ = hit ? hit->id() : 0;
        // Every hold starts from empty: taps in quick turn never add up to one.
        holding_ = 0;
        holdFill_ = 0;
        if (!hit) return;
        trace_.event("pointer.down", {{"object", hit->name()}, {"x", world.x}, {"y", world.y}});
        pressedButtonEnabled_ = hit->button && hit->button->enabled;
        tellBehaviours(*this, *hit, "press", [](Behaviour& b) { b.onPointerDown(); });
        return;
    }
    GameObject* pressed = tryFindId(pressed_);
    if (!pressed) return;
    if (down) {
        tellBehaviours(*this, *pressed, "drag", [](Behaviour& b) { b.onPointerDrag(); });
        return;
    }
    pressed_ = 0;  // let go on this frame
    trace_.event("pointer.up", {{"object", pressed->name()}, {"x", world.x}, {"y", world.y}});
    tellBehaviours(*this, *pressed, "release", [](Behaviour& b) { b.onPointerUp(); });
    const bool tapped = pressed->button && pressed->button->enabled && pressed->button->hold <= 0 &&
                        pressedButtonEnabled_ && pressed->hitBy({world.x, world.y});
    if (tapped) tapButton(*pressed);
}

}  // namespace engine

// The single pointer: press on the topmost collider, drag on every held frame, release; a press
// and release on an enabled button is a tap, which calls the method the scene binds to it.

#include "engine/engine.hpp"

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

GameObject* Engine::topmostHit(Vec2 world) const {
    GameObject* best = nullptr;
    // The hit test first: it turns away at once the many objects that take no pointer.
    for (const auto& object : objects_)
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

void Engine::dispatchPointer() {
    const bool down = pointerDown_, wasDown = pointerWasDown_;
    pointerWasDown_ = down;
    if (!down && !wasDown) return;  // most frames: nothing held, nothing let go
    const Vec3 world = pointerWorld();
    if (down && !wasDown) {
        GameObject* hit = topmostHit({world.x, world.y});
        pressed_ = hit ? hit->id() : 0;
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
    const bool tapped = pressed->button && pressed->button->enabled && pressedButtonEnabled_ &&
                        pressed->hitBy({world.x, world.y});
    if (!tapped) return;
    runStep("tap", pressed, [&] {
        GameObject& target = find(pressed->button->target);
        for (const auto& b : target.behaviours())
            if (b->hasMethod(pressed->button->method)) return call(*b, pressed->button->method, CallCause::Tap);
        fault("no behaviour on '" + target.name() + "' has a method '" + pressed->button->method + "'");
    });
}

}  // namespace engine

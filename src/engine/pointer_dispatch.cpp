#include "engine/pointer_dispatch.hpp"

#include <algorithm>
#include <vector>

#include "engine/engine.hpp"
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

void PointerDispatch::set(Vec2 screen, bool down) {
    constexpr auto kFar = static_cast<float>(kLargestNumber);
    screen_ = {std::clamp(screen.x, -kFar, kFar), std::clamp(screen.y, -kFar, kFar)};
    down_ = down;
}

Vec3 PointerDispatch::world() const { return engine_.pointerWorld(); }

GameObject* PointerDispatch::heldButton() const {
    GameObject* pressed = objects_.find(pressed_);
    if (!pressed || pressed->dying() || !down_ || !pressedButtonEnabled_) return nullptr;
    if (!pressed->button || !pressed->button->enabled) return nullptr;
    const Vec3 at = world();
    return pressed->hitBy({at.x, at.y}) ? pressed : nullptr;
}

// Counted before this frame's press, so that a hold, like everything else, starts counting on
// the frame after it began.
void PointerDispatch::advanceHold(double dt) {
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
        return engine_.tapButton(*held);
    }
    if (!holding_) return;
    holdFill_ -= dt / kHoldEmptySeconds;
    if (holdFill_ > 0 && objects_.find(holding_)) return;
    holding_ = 0;
    holdFill_ = 0;
}

void PointerDispatch::dispatch(double dt) {
    advanceHold(dt);
    const bool down = down_, wasDown = wasDown_;
    wasDown_ = down;
    if (!down && !wasDown) return;  // most frames: nothing held, nothing let go
    const Vec3 at = world();
    if (down && !wasDown) {
        GameObject* hit = engine_.topmostHit({at.x, at.y});
        pressed_ = hit ? hit->id() : 0;
        // Every hold starts from empty: taps in quick turn never add up to one.
        holding_ = 0;
        holdFill_ = 0;
        if (!hit) return;
        engine_.trace().event("pointer.down", {{"object", hit->name()}, {"x", at.x}, {"y", at.y}});
        pressedButtonEnabled_ = hit->button && hit->button->enabled;
        tellBehaviours(engine_, *hit, "press", [](Behaviour& b) { b.onPointerDown(); });
        return;
    }
    GameObject* pressed = objects_.find(pressed_);
    if (!pressed) return;
    if (down) {
        tellBehaviours(engine_, *pressed, "drag", [](Behaviour& b) { b.onPointerDrag(); });
        return;
    }
    pressed_ = 0;  // let go on this frame
    engine_.trace().event("pointer.up", {{"object", pressed->name()}, {"x", at.x}, {"y", at.y}});
    tellBehaviours(engine_, *pressed, "release", [](Behaviour& b) { b.onPointerUp(); });
    const bool tapped = pressed->button && pressed->button->enabled && pressed->button->hold <= 0 &&
                        pressedButtonEnabled_ && pressed->hitBy({at.x, at.y});
    if (tapped) engine_.tapButton(*pressed);
}

}  // namespace engine

// What the pointer meets in the engine: the collider it hits, and what a tap on a button calls.

#include "engine/engine.hpp"

namespace engine {

GameObject* Engine::topmostHit(Vec2 world) const {
    GameObject* best = nullptr;
    // The hit test first: it turns away at once the many objects that take no pointer.
    for (const auto& object : objects_.all())
        if (object->hitBy(world) && !object->dying() && object->activeInHierarchy() &&
            (!best || drawsBefore(*best, *object)))
            best = object.get();
    return best;
}

void Engine::tapButton(GameObject& button) {
    runStep("tap", &button, [&] {
        GameObject& target = find(button.button->target);
        for (const auto& b : target.behaviours())
            if (b->hasMethod(button.button->method)) return call(*b, button.button->method, CallCause::Tap);
        fault("no behaviour on '" + target.name() + "' has a method '" + button.button->method + "'");
    });
}

}  // namespace engine

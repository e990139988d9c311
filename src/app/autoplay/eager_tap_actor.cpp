#include "app/autoplay/eager_tap_actor.hpp"

#include "app/autoplay/button_watch.hpp"
#include "engine/engine.hpp"

namespace app::autoplay {
namespace {

constexpr float kStill = 0.02f;  // world units a tap point may drift per frame and still count as still

}  // namespace

void EagerTapActor::sceneChanged() {
    eager_.reset();
    tapped_.clear();
    lastPoints_.clear();
}

// Whether the button is enabled is not for a child to know: it is riding in, so it is tapped.
std::optional<Gesture> EagerTapActor::act(const Context& context) {
    if (!eager_) {
        // Drawn from a copy, so that the other habits' choices stay as the seed makes them.
        engine::Random peek = context.random;
        eager_ = peek.chance(0.5) || context.choices.tapsAll;
    }
    if (!*eager_) return std::nullopt;
    std::optional<Gesture> chosen;
    auto last = lastPoints_.begin();
    for (const WatchedButton& b : context.buttons.buttons()) {
        while (last != lastPoints_.end() && last->button < b.object->id()) ++last;
        const bool fresh = last == lastPoints_.end() || last->button != b.object->id();
        if (fresh) last = lastPoints_.insert(last, {b.object->id(), b.point});
        const bool moving = !fresh && (b.point - last->point).length() > kStill;
        last->point = b.point;
        if (chosen || !moving || !b.object->collider || ButtonWatch::leavesGame(b) ||
            !context.choices.allows(*b.object->button) || !onScreen(context.engine, b.point) ||
            tapped_.contains(b.object->id()) || context.engine.topmostHit({b.point.x, b.point.y}) != b.object ||
            !tapped_.insert(b.object->id()).second)
            continue;
        chosen = Gesture::tap(b.point);
    }
    return chosen;
}

}  // namespace app::autoplay

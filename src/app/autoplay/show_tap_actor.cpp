/*
 * Gives out at most one tap per call: it walks the engine's objects in their order and takes the
 * first that qualifies. The tapped ids and the start time, set on the first call in a scene, last
 * between calls until sceneChanged() clears them.
 */
#include "app/autoplay/show_tap_actor.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "flow/tap_answer.hpp"

namespace app::autoplay {
namespace {

constexpr double kSettleSeconds = 1.0;  // into the scene before the first such tap

bool answersPresses(const engine::GameObject& object) {
    return std::any_of(object.behaviours().begin(), object.behaviours().end(),
                       [](const auto& b) { return b->typeName() == flow::TapAnswer::kType; });
}

}  // namespace

std::optional<Gesture> ShowTapActor::act(const Context& context) {
    if (!context.choices.tapsAll) return std::nullopt;
    const engine::Engine& engine = context.engine;
    if (!sceneStart_) sceneStart_ = engine.now();
    if (engine.now() - *sceneStart_ < kSettleSeconds) return std::nullopt;
    for (const auto& owned : engine.objects()) {
        const engine::GameObject& object = *owned;
        if (object.button || !object.collider || object.dying() || tapped_.contains(object.id()) ||
            !answersPresses(object))
            continue;
        const engine::Vec3 point = tapPoint(object);
        // A covered or off-screen object is passed over without being marked, so a later call can
        // still tap it.
        if (!onScreen(engine, point) || engine.topmostHit({point.x, point.y}) != &object) continue;
        tapped_.insert(object.id());
        return Gesture::tap(point);
    }
    return std::nullopt;
}

}  // namespace app::autoplay

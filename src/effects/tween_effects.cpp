/*
 * Keeps one row for each effect kind, holding an instant z turn and a function that builds the
 * tween request. Starting an effect picks the row by the kind's number, builds the request from
 * the object as it stands, applies the turn and hands the tween to the engine with the effect's
 * id. The static asserts hold the rows to the enum's order, which that lookup relies on.
 */
#include "effects/tween_effects.hpp"

#include <array>

#include "engine/engine.hpp"

namespace effects {
namespace {

using engine::Axes;
using engine::Ease;
using engine::GameObject;
using engine::Loop;
using engine::TweenRequest;

struct Row {
    TweenEffectKind kind;
    float turnZ;
    TweenRequest (*request)(const GameObject& object);
};

// Every number here is fixed: the effects carry no settings.
constexpr std::array kRows{
    Row{TweenEffectKind::Arrow, 0,
        [](const GameObject&) {
            return engine::scale({.x = 0.98f}).speed(0.1).ease(Ease::Linear).loop(Loop::PingPong);
        }},
    Row{TweenEffectKind::Button, 0,
        [](const GameObject&) { return engine::rotate({.z = -5}).speed(45).ease(Ease::Linear).loop(Loop::PingPong); }},
    Row{TweenEffectKind::DownArrow, 0,
        [](const GameObject& o) {
            const engine::Vec3 p = o.position();
            // An object at y = 3 heads for 2.8. The depth target is 0 whatever the object's own
            // depth.
            return engine::move(Axes::all({p.x, p.y - 0.2f, 0})).time(0.5).ease(Ease::OutSine).loop(Loop::PingPong);
        }},
    Row{TweenEffectKind::LeftArrow, 0,
        [](const GameObject& o) {
            const engine::Vec3 p = o.position();
            return engine::move(Axes::all({p.x + 0.2f, p.y, 0})).time(0.5).ease(Ease::OutSine).loop(Loop::PingPong);
        }},
    Row{TweenEffectKind::ScaleBtn, 0,
        [](const GameObject& o) {
            const engine::Vec3 s = o.localScale();
            // Grows by a fixed amount, not a share: a scale of 1 goes to 1.1, and 0.5 to 0.6.
            return engine::scale({.x = s.x + 0.1f, .y = s.y + 0.1f})
                .time(0.5)
                .ease(Ease::OutElastic)
                .loop(Loop::PingPong);
        }},
    Row{TweenEffectKind::PlayButton, 0,
        [](const GameObject&) {
            return engine::scale(Axes::all({1.06f, 1.06f, 0})).time(0.5).ease(Ease::Linear).loop(Loop::PingPong);
        }},
    Row{TweenEffectKind::Rotation, 5,
        [](const GameObject&) { return engine::rotate({.z = -15000}).speed(110).ease(Ease::Linear); }},
};

// A type name added without its row, or a row without its name, stops the build here.
static_assert(kRows.size() == std::size(kTweenEffectTypes));

constexpr bool rowsInKindOrder() {
    for (std::size_t i = 0; i < kRows.size(); ++i)
        if (static_cast<std::size_t>(kRows[i].kind) != i) return false;
    return true;
}
static_assert(rowsInKindOrder());

}  // namespace

TweenRequest tweenEffectRequest(TweenEffectKind kind, const GameObject& object) {
    // Nothing checks the range, so `kind` must be one of the enumerators.
    return kRows[static_cast<std::size_t>(kind)].request(object);
}

void startTweenEffect(engine::Behaviour& effect, TweenEffectKind kind) {
    GameObject& object = effect.object();
    const TweenRequest request = tweenEffectRequest(kind, object);
    object.rotateZ(kRows[static_cast<std::size_t>(kind)].turnZ);
    effect.engine().tween(object, request, effect.id());
}

}  // namespace effects

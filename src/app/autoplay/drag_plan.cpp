/*
 * Keeps a rest clock for each draggable part and turns the first part that qualifies into a press
 * and release plan. The clocks advance only when next() is called, so drift is measured from one
 * call to the next. The parts list is cached, while targets and positions are read afresh for each
 * plan.
 */
#include "app/autoplay/drag_plan.hpp"

#include "app/autoplay/actor.hpp"
#include "app/autoplay/button_watch.hpp"
#include "drag/bindings.hpp"
#include "drag/drag.hpp"
#include "engine/engine.hpp"

namespace app::autoplay {
namespace {

constexpr float kStill = 0.02f;  // world units a part may drift per frame and still count as still

}  // namespace

std::optional<DragPlan> RestingParts::next(const engine::Engine& engine) {
    const double now = engine.now();
    std::optional<DragPlan> chosen;
    // The list holds raw pointers, so it is rebuilt whenever the composition version changes.
    // clear() drops the clocks but leaves this list alone.
    if (partsOf_ != engine.compositionVersion()) {
        partsOf_ = engine.compositionVersion();
        parts_.clear();
        for (const auto& owned : engine.objects())
            if (const drag::Drag* handle = owned->behaviour<drag::Drag>()) parts_.push_back({owned.get(), handle});
    }
    for (const auto [object, handle] : parts_) {
        const engine::GameObject& part = *object;
        if (handle->removed() || part.dying()) continue;
        const engine::Vec3 press = tapPoint(part);
        auto [it, fresh] = seen_.try_emplace(handle->id(), Seen{press, now});
        if ((press - it->second.point).length() > kStill) it->second.steadySince = now;
        it->second.point = press;
        // Once a part is chosen the loop still runs on, so that the clocks of the parts after it
        // stay current.
        if (chosen || now - it->second.steadySince + 1e-9 < kReactionSeconds) continue;

        const drag::Binding* row = drag::findBinding(engine.sceneIndex(), part.name());
        const engine::GameObject* target = row && !row->dropTarget.empty() ? engine.tryFind(row->dropTarget) : nullptr;
        if (!target || !target->sprite || engine.topmostHit({press.x, press.y}) != &part) continue;
        const engine::Bounds box = target->rendererBounds();
        const engine::Vec3 offset = part.position() - press;
        // The pivot must land in the middle, not the pointer: with the pivot at (2, 3), a press at
        // (2.5, 3) and a target middle of (6, 1), the offset is (-0.5, 0) and the release (6.5,
        // 1).
        engine::Vec3 release = (box.min + box.max) * 0.5f - offset;
        release.z = 0;
        chosen = DragPlan{handle->id(), press, release, offset, box};
    }
    return chosen;
}

}  // namespace app::autoplay

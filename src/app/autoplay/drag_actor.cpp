#include "app/autoplay/drag_actor.hpp"

#include <algorithm>
#include <cmath>

#include "app/autoplay/button_watch.hpp"
#include "drag/bindings.hpp"
#include "drag/drag.hpp"
#include "engine/engine.hpp"

namespace app::autoplay {
namespace {

constexpr float kStill = 0.02f;         // world units a part may drift per frame and still count as still
constexpr float kUnitsPerFrame = 0.2f;  // a child's steady drag
constexpr int kMinMoveFrames = 12;
constexpr int kMaxMoveFrames = 45;

int moveFrames(engine::Vec3 from, engine::Vec3 to) {
    const int frames = static_cast<int>(std::ceil((to - from).length() / kUnitsPerFrame));
    return std::clamp(frames, kMinMoveFrames, kMaxMoveFrames);
}

}  // namespace

std::optional<Gesture> DragActor::act(const Context& context) {
    const engine::Engine& engine = context.engine;
    const double now = engine.now();
    std::optional<Gesture> chosen;
    for (const auto& owned : engine.objects()) {
        const engine::GameObject& part = *owned;
        const drag::Drag* handle = part.dying() ? nullptr : part.behaviour<drag::Drag>();
        if (!handle || handle->removed()) continue;
        const engine::Vec3 press = tapPoint(part);
        auto [it, fresh] = seen_.try_emplace(handle->id(), Seen{press, now});
        if ((press - it->second.point).length() > kStill) it->second.steadySince = now;
        it->second.point = press;
        if (chosen || now - it->second.steadySince + 1e-9 < kReactionSeconds) continue;

        const drag::Binding* row = drag::findBinding(engine.sceneIndex(), part.name());
        const engine::GameObject* target = row && !row->dropTarget.empty() ? engine.tryFind(row->dropTarget) : nullptr;
        if (!target || !target->sprite || engine.topmostHit({press.x, press.y}) != &part) continue;
        // The drop test reads the part's pivot, which keeps its offset from the pointer.
        const engine::Bounds box = target->rendererBounds();
        const engine::Vec3 goal = (box.min + box.max) * 0.5f;
        const engine::Vec3 offset = part.position() - press;
        engine::Vec3 release = goal - offset;
        release.z = 0;
        chosen = Gesture::drag(press, release, moveFrames(press, release));
    }
    return chosen;
}

}  // namespace app::autoplay

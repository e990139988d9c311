#pragma once
// Drags a part that carries a Drag onto its drop target (from the binding table): presses on
// the part, moves in steps until the part's pivot (the pointer plus the press offset) stands in
// the middle of the target, and lets go. Parts with no target (the mirror) are left alone.

#include <unordered_map>

#include "app/autoplay/actor.hpp"
#include "engine/tween.hpp"
#include "engine/vec.hpp"

namespace app::autoplay {

class DragActor : public Actor {
public:
    std::optional<Gesture> act(const Context& context) override;
    void sceneChanged() override { seen_.clear(); }

private:
    struct Seen {
        engine::Vec3 point;
        double steadySince;
    };
    std::unordered_map<engine::BehaviourId, Seen> seen_;  // by Drag, as it has stood
};

}  // namespace app::autoplay

#pragma once
// Drags a part that carries a Drag onto its drop target (from the binding table): presses on
// the part, moves in steps until the part's pivot (the pointer plus the press offset) stands in
// the middle of the target, and lets go. Parts with no target (the mirror) are left alone.

#include "app/autoplay/actor.hpp"
#include "app/autoplay/drag_plan.hpp"

namespace app::autoplay {

class DragActor : public Actor {
public:
    std::optional<Gesture> act(const Context& context) override;
    void sceneChanged() override { parts_.clear(); }

private:
    RestingParts parts_;
};

}  // namespace app::autoplay

#pragma once
// Drags the body-parts station's parts as a small child does: a moment after a part comes to
// rest it is picked up and carried along a curved, unsteady path; now and then (by the seed) the
// child lets go halfway the first time, so the part jumps back and is carried again. Elsewhere,
// and in scenes without the station's own controller, the plain drag actor does the dragging.

#include <cstdint>
#include <optional>
#include <unordered_set>

#include "app/autoplay/actor.hpp"
#include "app/autoplay/drag_plan.hpp"

namespace app::autoplay {

class ChildDragActor : public Actor {
public:
    std::optional<Gesture> act(const Context& context) override;
    void sceneChanged() override {
        parts_.clear();
        triedShort_.clear();
    }

private:
    RestingParts parts_;
    // Whether the station's controller is there, as the scene's objects and behaviours last stood.
    bool stationPlays_ = false;
    std::optional<std::uint64_t> stationLookedAt_;
    std::unordered_set<engine::BehaviourId> triedShort_;  // Drags whose first carry is decided
};

}  // namespace app::autoplay

#pragma once
// What both drag actors read off the scene: which draggable part has come to rest long enough
// for a child to react, where to press it, and where to let go so that the part's pivot (the
// pointer plus the press offset) stands in the middle of its drop target.

#include <optional>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/game_object.hpp"
#include "engine/tween.hpp"
#include "engine/vec.hpp"

namespace engine {
class Engine;
}
namespace drag {
class Drag;
}

namespace app::autoplay {

struct DragPlan {
    engine::BehaviourId drag;
    engine::Vec3 press;
    engine::Vec3 release;
    engine::Vec3 offset;    // the part's pivot minus the pointer, for the whole hold
    engine::Bounds target;  // the drop target's world box
};

// Follows every draggable part as it stands, by its Drag; a part counts as at rest once it has
// drifted no more than a little per frame for the reaction time.
class RestingParts {
public:
    // The first part at rest that has a drop target and is the topmost thing under its press.
    std::optional<DragPlan> next(const engine::Engine& engine);
    void clear() { seen_.clear(); }

private:
    struct Part {
        const engine::GameObject* object;
        const drag::Drag* drag;  // its first
    };
    struct Seen {
        engine::Vec3 point;
        double steadySince;
    };
    std::unordered_map<engine::BehaviourId, Seen> seen_;
    // The objects with a Drag, in the scene's order, as they stood at this composition of the scene.
    std::vector<Part> parts_;
    std::optional<std::uint64_t> partsOf_;
};

}  // namespace app::autoplay

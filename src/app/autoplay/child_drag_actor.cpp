#include "app/autoplay/child_drag_actor.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/engine.hpp"
#include "stations/body_parts_station.hpp"

namespace app::autoplay {
namespace {

constexpr float kUnitsPerFrame = 0.15f;  // a small child's unhurried carry
constexpr int kMinFrames = 20;
constexpr int kMaxFrames = 60;
constexpr double kShortChance = 0.4;  // of letting go halfway on the first carry of a part
constexpr int kPuzzledFrames = 40;    // looking at the part that jumped back before trying again

bool inside(const engine::Bounds& box, engine::Vec3 p) {
    return box.min.x < p.x && p.x < box.max.x && box.min.y < p.y && p.y < box.max.y;
}

// From `from` to `to` on a bow to one side, slow at both ends, with a slight tremble.
std::vector<engine::Vec3> carry(engine::Vec3 from, engine::Vec3 to, engine::Random& random) {
    const engine::Vec3 span = to - from;
    const float length = span.length();
    const int frames = std::clamp(static_cast<int>(std::ceil(length / kUnitsPerFrame)), kMinFrames, kMaxFrames);
    const float bow = random.range(-0.3f, 0.3f) * length;
    const float phase = random.range(0, 2 * std::numbers::pi_v<float>);
    const engine::Vec3 side = length > 0 ? engine::Vec3{-span.y / length, span.x / length, 0} : engine::Vec3{};
    std::vector<engine::Vec3> path{from};
    for (int i = 1; i <= frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        const float eased = t * t * (3 - 2 * t);
        const float tremble = i == frames ? 0 : 0.03f * std::sin(phase + 0.9f * static_cast<float>(i));
        path.push_back(from + span * eased + side * (bow * 4 * eased * (1 - eased) + tremble));
    }
    return path;
}

bool stationPlays(const engine::Engine& engine) {
    const engine::GameObject* controller = engine.tryFind("Scene_02");
    return controller && controller->behaviour<stations::Scene_02>();
}

}  // namespace

std::optional<Gesture> ChildDragActor::act(const Context& context) {
    if (stationLookedAt_ != context.engine.compositionVersion()) {
        stationLookedAt_ = context.engine.compositionVersion();
        stationPlays_ = stationPlays(context.engine);
    }
    if (!stationPlays_) return std::nullopt;
    const std::optional<DragPlan> plan = parts_.next(context.engine);
    if (!plan) return std::nullopt;
    if (triedShort_.insert(plan->drag).second && context.random.chance(kShortChance)) {
        const float share = context.random.range(0.35f, 0.6f);
        std::vector<engine::Vec3> halfway =
            carry(plan->press, plan->press + (plan->release - plan->press) * share, context.random);
        // Short means short: the pivot must not pass through the target on the way.
        if (std::none_of(halfway.begin(), halfway.end(),
                         [&](engine::Vec3 p) { return inside(plan->target, p + plan->offset); }))
            return Gesture::along(halfway, kPuzzledFrames);
    }
    return Gesture::along(carry(plan->press, plan->release, context.random));
}

}  // namespace app::autoplay

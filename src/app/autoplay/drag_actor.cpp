/*
 * Turns the plan for a rested part into a straight, even drag that takes more frames the farther
 * the part has to go.
 */
#include "app/autoplay/drag_actor.hpp"

#include <algorithm>
#include <cmath>

namespace app::autoplay {
namespace {

constexpr float kUnitsPerFrame = 0.2f;  // a child's steady drag
constexpr int kMinMoveFrames = 12;
constexpr int kMaxMoveFrames = 45;

// A 3.1 unit drag takes 16 frames. The clamp raises 1 unit from about 5 frames to 12 and cuts 20
// units from about 100 to 45, so long drags run faster than kUnitsPerFrame.
int moveFrames(engine::Vec3 from, engine::Vec3 to) {
    const int frames = static_cast<int>(std::ceil((to - from).length() / kUnitsPerFrame));
    return std::clamp(frames, kMinMoveFrames, kMaxMoveFrames);
}

}  // namespace

std::optional<Gesture> DragActor::act(const Context& context) {
    const std::optional<DragPlan> plan = parts_.next(context.engine);
    if (!plan) return std::nullopt;
    return Gesture::drag(plan->press, plan->release, moveFrames(plan->press, plan->release));
}

}  // namespace app::autoplay

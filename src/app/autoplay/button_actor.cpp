#include "app/autoplay/button_actor.hpp"

namespace app::autoplay {
namespace {

// A choice picked by dragging is carried up towards the car, well off the button, and let go.
constexpr engine::Vec3 kCarriedOff{0, 2.5f, 0};
constexpr int kCarryFrames = 20;

}  // namespace

std::optional<Gesture> ButtonActor::act(const Context& context) {
    candidates_.clear();
    for (const WatchedButton& b : context.buttons.buttons())
        // Only a tappable one can be ready: the cheap look first.
        if ((b.turnedOn || b.onWhenJoined) && b.tappable && !answered_.contains(b.object->id()) &&
            !ButtonWatch::leavesGame(b) && context.choices.allows(*b.object->button) &&
            context.buttons.ready(context.engine, b, kReactionSeconds))
            candidates_.push_back(&b);
    if (candidates_.empty()) return std::nullopt;
    const WatchedButton& pick = *candidates_[static_cast<std::size_t>(context.random.below(candidates_.size()))];
    for (const WatchedButton& b : context.buttons.buttons())
        if (b.tappable && b.tappableSince == pick.tappableSince) answered_.insert(b.object->id());
    if (context.choices.dragsToPick(*pick.object->button))
        return Gesture::drag(pick.point, pick.point + kCarriedOff, kCarryFrames);
    return Gesture::tap(pick.point);
}

}  // namespace app::autoplay

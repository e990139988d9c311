#include "app/autoplay/store_gate_actor.hpp"

#include "engine/engine.hpp"

namespace app::autoplay {

std::optional<Gesture> StoreGateActor::act(const Context& context) {
    if (!context.choices.store || stage_ == Stage::Done) return std::nullopt;
    for (const WatchedButton& b : context.buttons.buttons()) {
        if (!ButtonWatch::leavesGame(b) || !b.tappable) continue;
        if (stage_ == Stage::ChildTap) {
            if (!context.buttons.ready(context.engine, b, kReactionSeconds)) return std::nullopt;
            stage_ = Stage::ParentHold;
            return Gesture::tap(b.point);
        }
        // The press goes on a frame at a time until the engine says the ring is full.
        if (context.engine.holdProgress() < 1) return Gesture::press(b.point);
        stage_ = Stage::Done;
        return Gesture::wait(b.point);
    }
    return std::nullopt;
}

}  // namespace app::autoplay

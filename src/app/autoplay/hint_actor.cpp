/*
 * Finds the hand objects in the scene, times how long each has been shown, and taps the ready
 * button nearest to one that has been up for the reaction time. Hands are cached by composition
 * version, but whether they show is checked on each call. The times are kept between calls in a
 * list sorted by id.
 */
#include "app/autoplay/hint_actor.hpp"

#include "engine/engine.hpp"

namespace app::autoplay {
namespace {

constexpr float kReach = 2.5f;  // world units from a fingertip to the middle of what it points at

bool handHint(const engine::GameObject& object) { return object.name().starts_with("hand"); }

// A fading hand counts as shown once its alpha passes one half, and its time starts from there.
bool shown(const engine::GameObject& hand) { return hand.sprite && hand.sprite->colour.a > 0.5f && !hand.dying(); }

}  // namespace

std::optional<Gesture> HintActor::act(const Context& context) {
    const WatchedButton* best = nullptr;
    // Shared by all the hands, so the closest pair of hand and button wins overall. It starts at
    // the reach, which shuts out any button farther off.
    float bestDistance = kReach;
    const double now = context.engine.now();
    if (handsOf_ != context.engine.compositionVersion()) {
        handsOf_ = context.engine.compositionVersion();
        hands_.clear();
        for (const auto& object : context.engine.objects())
            if (handHint(*object)) hands_.push_back(object.get());
    }
    shownNow_.clear();
    auto before = shownSince_.begin();  // objects come in creation order: ids rise in both lists
    for (const engine::GameObject* hint : hands_) {
        if (!shown(*hint)) continue;
        while (before != shownSince_.end() && before->hint < hint->id()) ++before;
        const bool seen = before != shownSince_.end() && before->hint == hint->id();
        // A hand missing from the last call starts again at `now`, so one that blinks off must
        // wait out the full reaction time anew.
        shownNow_.push_back({hint->id(), seen ? before->since : now});
        if (now - shownNow_.back().since + 1e-9 < kReactionSeconds) continue;
        const engine::Vec3 tip = hint->position();
        for (const WatchedButton& b : context.buttons.buttons()) {
            // Buttons that a step turned on are passed over even when a hand points at them;
            // ButtonActor deals with those.
            if (b.turnedOn || ButtonWatch::leavesGame(b) || !context.buttons.ready(context.engine, b, kReactionSeconds))
                continue;
            const float distance = (b.point - engine::Vec3{tip.x, tip.y, 0}).length();
            if (distance > bestDistance) continue;
            best = &b;
            bestDistance = distance;
        }
    }
    // Swapped before the early return, so the times carry over on calls that end without a tap.
    shownSince_.swap(shownNow_);
    if (!best) return std::nullopt;
    return Gesture::tap(best->point);
}

}  // namespace app::autoplay

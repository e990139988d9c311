#pragma once
// Taps a button that a step is waiting on: one that a step turned on during this scene (the
// play button, the machine's button, a tyre choice, a colour, next, home, replay), or, when the
// autoplay joins a scene midway, one that was on already. Buttons that came alive together (or
// were on together when it joined) are one choice: the seed picks one, and the others count as
// answered.
// Buttons that leave the game (the store page) are never tapped.

#include <unordered_set>
#include <vector>

#include "app/autoplay/actor.hpp"

namespace app::autoplay {

class ButtonActor : public Actor {
public:
    std::optional<Gesture> act(const Context& context) override;
    void sceneChanged() override { answered_.clear(); }

private:
    std::unordered_set<engine::ObjectId> answered_;
    std::vector<const WatchedButton*> candidates_;
};

}  // namespace app::autoplay

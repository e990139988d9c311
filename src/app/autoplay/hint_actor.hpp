#pragma once
// Taps the part a shown hand hint points at: the nearest tappable button to a visible hand's
// fingertip, once the hand has been in sight for a moment. These parts are tappable from the
// start of their scene, so the hint, not the button, says when the step is waiting for them.

#include <unordered_map>

#include "app/autoplay/actor.hpp"

namespace app::autoplay {

class HintActor : public Actor {
public:
    std::optional<Gesture> act(const Context& context) override;
    void sceneChanged() override { shownSince_.clear(); }

private:
    std::unordered_map<engine::ObjectId, double> shownSince_;  // hints in sight, since when
};

}  // namespace app::autoplay

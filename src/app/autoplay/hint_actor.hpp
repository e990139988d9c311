#pragma once
// Taps the part a shown hand hint points at: the nearest tappable button to a visible hand's
// fingertip, once the hand has been in sight for a moment. These parts are tappable from the
// start of their scene, so the hint, not the button, says when the step is waiting for them.

#include <cstdint>
#include <optional>
#include <vector>

#include "app/autoplay/actor.hpp"

namespace app::autoplay {

class HintActor : public Actor {
public:
    std::optional<Gesture> act(const Context& context) override;
    void sceneChanged() override { shownSince_.clear(); }

private:
    struct Shown {
        engine::ObjectId hint;
        double since;
    };
    // Hints in sight on the last look, in the scene's order, and since when; kept between looks.
    std::vector<Shown> shownSince_, shownNow_;
    // The objects named as hands, in the scene's order: names do not change, so the list holds
    // while no object comes or goes.
    std::vector<const engine::GameObject*> hands_;
    std::optional<std::uint64_t> handsOf_;
};

}  // namespace app::autoplay

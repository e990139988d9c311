#pragma once
// Plays the paint shop: picks a colour by the seed, presses the pipe once it is draggable (with a
// little stroke up and down), and once the car is painted either picks another colour (at most
// one more) or taps next once it has sprung in. In the paint shop no other actor is asked.

#include <cstdint>
#include <optional>
#include <string>

#include "app/autoplay/actor.hpp"
#include "engine/tween.hpp"

namespace app::autoplay {

class PaintActor : public Actor {
public:
    std::optional<Gesture> act(const Context& context) override;
    void sceneChanged() override { *this = PaintActor(); }

private:
    void watchPalette(const Context& context);
    std::optional<Gesture> pressPipe(const Context& context);
    std::optional<Gesture> choose(const Context& context);

    int picks_ = 0;                       // colours picked in this visit
    std::optional<std::uint64_t> round_;  // the frame the colours last came alive
    bool paintAgain_ = false;             // this round's decision, once something is painted
    std::string lastPick_;
    std::optional<double> nextSettledSince_;       // when the next button last stopped springing
    std::optional<engine::BehaviourId> pipeDrag_;  // the pipe drag last seen, and since when
    double pipeSince_ = 0;
    bool pressed_ = false;    // since the drag came or the last pick, whoever made it
    bool paletteOn_ = false;  // a colour was tappable on the last look
};

}  // namespace app::autoplay

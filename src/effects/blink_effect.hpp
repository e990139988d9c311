#pragma once
// Blinks its object's sprite off and on at random moments, each phase 0 to 1 s long. A timed
// routine, not a tween: pausing the object's tweens does not stop it. Any tint becomes white.

#include "engine/behaviour.hpp"

namespace effects {

class BlinkEffect : public engine::Script<BlinkEffect> {
public:
    static constexpr std::string_view kType = "BlinkEffect";
    static const engine::Methods<BlinkEffect>& methods();

    float time = 0;  // length in seconds of the current wait

    void start() override;

private:
    engine::Routine blink();
};

}  // namespace effects

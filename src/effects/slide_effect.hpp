#pragma once
// A one-off turn of its object, kept for scenes that want it; nothing in the game starts it.
// Its routine `slide` waits 0.5 s, turns the object on `axis` to `angle` (with `time`, or `speed`
// when above 0), and when that turn completes sets `isSlideEffectDone` and removes itself.

#include <string>

#include "engine/behaviour.hpp"

namespace effects {

class SlideEffect : public engine::Script<SlideEffect> {
public:
    static constexpr std::string_view kType = "SlideEffect";
    static const engine::Methods<SlideEffect>& methods();

    static inline bool isSlideEffectDone = false;

    // Settings, given by the scene.
    float angle = 0;
    float time = 1;
    float speed = 0;         // degrees per second; 0 leaves the length to `time`
    std::string axis = "z";  // "x", "y" or "z"

    void configure(engine::Settings& settings) override;

    engine::Routine slide();
    void slideDone();
};

}  // namespace effects

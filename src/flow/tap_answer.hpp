#pragma once
// TapAnswer: an object that answers a press it has nothing to do for, the moment it comes: a
// button not lit yet, a part before its turn, the car or the driver during a show. It wiggles,
// sways, hops or glows and makes a soft sound (engine/answer.hpp), and nothing else: whatever
// the station does next, and when, stays as it would have been without the press. A press that
// does something (a lit button, a part ready to drag) gets no answer.
//
//   "behaviours": [{"type": "TapAnswer", "settings": {"look": "bounce", "sound": "honk"}}]
//
// Looks: "wiggle" (the default), "wave", "bounce", "glow" (moves nothing: for an object that
// others are drawn over as if part of it). Sounds: "boop" (the default), "honk", "hello", "boing".

#include <string>

#include "engine/answer.hpp"
#include "engine/behaviour.hpp"

namespace flow {

class TapAnswer : public engine::Script<TapAnswer> {
public:
    static constexpr std::string_view kType = "TapAnswer";
    static const engine::Methods<TapAnswer>& methods();

    void configure(engine::Settings& settings) override;
    void onPointerDown() override;

private:
    bool pressDoesSomething() const;

    engine::AnswerLook look_ = engine::AnswerLook::Wiggle;
    std::string sound_ = "boop";
};

}  // namespace flow

#pragma once
// Answers: how an object shows that it heard a press it has nothing to do for (a button not lit
// yet, a part before its turn, the car during a show). An answer is drawn over the object's
// placement and never written into it: no step's tween on the object is replaced or moved, and
// the pointer keeps hitting the object where it stands.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/vec.hpp"

namespace engine {

struct Affine;

enum class AnswerLook {
    Wiggle,  // a quick turn to and fro about the object's position
    Wave,    // a slower, wider sway from the foot of its sprite
    Bounce,  // a few small hops
    Glow,    // lights up and fades back, moving nothing: for a car whose fitted parts are not its children
};

struct Answer {
    AnswerLook look = AnswerLook::Wiggle;
    std::string clip;         // below content/sounds/, without ".wav"
    double startedAt = 0;     // game time
    std::uint32_t plays = 0;  // bumped by every answer, so the audio side hears each one
};

std::string_view answerLookName(AnswerLook look);
double answerSeconds(AnswerLook look);

// The drawing of an answer `age` seconds in, as a map of world points about `pivot`: the identity
// from its end on. It is at its widest at once, so the press frame already shows it.
Affine answerPose(AnswerLook look, double age, Vec3 pivot);
// How much light an answer `age` seconds in adds over the drawing, from 0 to 1.
float answerGlow(AnswerLook look, double age);

}  // namespace engine

/*
 * Answers a press when nothing else on the object would take it: onPointerDown asks
 * pressDoesSomething, which looks for an enabled button or a behaviour that takes presses.
 */
#include "flow/tap_answer.hpp"

#include <algorithm>
#include <array>

#include "engine/settings.hpp"

namespace flow {
namespace {

constexpr std::array kLooks{engine::AnswerLook::Wiggle, engine::AnswerLook::Wave, engine::AnswerLook::Bounce,
                            engine::AnswerLook::Glow};

}  // namespace

const engine::Methods<TapAnswer>& TapAnswer::methods() {
    static const engine::Methods<TapAnswer> table{};
    return table;
}

void TapAnswer::configure(engine::Settings& settings) {
    std::string look(engine::answerLookName(look_));
    // These names and the entries of kLooks must stay in step, since the search below takes its
    // match for granted.
    settings.read("look", look, {"wiggle", "wave", "bounce", "glow"});
    look_ = *std::find_if(kLooks.begin(), kLooks.end(),
                          [&](engine::AnswerLook l) { return engine::answerLookName(l) == look; });
    settings.read("sound", sound_, {"boop", "honk", "hello", "boing"});
}

void TapAnswer::onPointerDown() {
    if (!pressDoesSomething()) object().answer(look_, sound_);
}

bool TapAnswer::pressDoesSomething() const {
    const engine::GameObject& self = object();
    if (self.button && self.button->enabled) return true;
    // Behaviours already removed may still be in the list and do not count.
    return std::any_of(self.behaviours().begin(), self.behaviours().end(),
                       [](const auto& b) { return !b->removed() && b->takesPress(); });
}

}  // namespace flow

#pragma once
// What --autoplay-choice fixes of the player's choices ("tyre=3,colour=blue,exit=home"); whatever
// it leaves open the seed picks, as before. A CI run can so walk one path of the game for sure.

#include <optional>
#include <string>

#include "engine/components.hpp"

namespace app::autoplay {

struct Choices {
    std::optional<int> tyre;            // 1 to 5
    std::optional<std::string> colour;  // red, yellow, purple, black, blue or pink
    std::optional<std::string> exit;    // home or replay

    // Throws std::invalid_argument with a one-line message naming `flag`.
    static Choices parse(const std::string& flag, const std::string& text);
    // Whether tapping the button keeps to these choices: a tyre, colour or way out other than the
    // one fixed is never tapped.
    bool allows(const engine::Button& button) const;
};

}  // namespace app::autoplay

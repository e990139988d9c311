#pragma once
// What --autoplay-choice fixes of the player's choices ("tyre=3,colour=blue,exit=home"); whatever
// it leaves open the seed picks, as before. A CI run can so walk one path of the game for sure.
// More walk the gates and forgiving choices: store=open passes the rate star's parental gate,
// pick=drag picks the tyre by pressing it and letting go away from it, taps=all taps every part
// as it rides in and the car, the driver and props during the shows.

#include <optional>
#include <string>

#include "engine/components.hpp"

namespace app::autoplay {

struct Choices {
    std::optional<int> tyre;            // 1 to 5
    std::optional<std::string> colour;  // red, yellow, purple, black, blue or pink
    std::optional<std::string> exit;    // home or replay
    bool store = false;                 // open the store page through its gate
    bool pickByDrag = false;            // a tyre is pressed, carried off and let go, not tapped
    bool tapsAll = false;               // taps too early and during the shows, in every scene

    // Throws std::invalid_argument with a one-line message naming `flag`.
    static Choices parse(const std::string& flag, const std::string& text);
    // Whether tapping the button keeps to these choices: a tyre, colour or way out other than the
    // one fixed is never tapped.
    bool allows(const engine::Button& button) const;
    // Whether `button` is a tyre choice this run picks by dragging it off.
    bool dragsToPick(const engine::Button& button) const;
};

}  // namespace app::autoplay

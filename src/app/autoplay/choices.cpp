/*
 * Reads the comma-joined choices and later holds buttons against them by method name. parse()
 * takes the whole text or throws. The checks then build the method name a fixed choice stands for
 * and compare it with the button's; a choice left open lets its whole group through.
 */
#include "app/autoplay/choices.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

namespace app::autoplay {
namespace {

constexpr std::array<std::string_view, 6> kColours{"red", "yellow", "purple", "black", "blue", "pink"};

// The station methods each choice is made by: msgTyre1..5, colorRedAction.., homeButton, reloadButton.
std::string tyreMethod(int tyre) { return "msgTyre" + std::to_string(tyre); }

// Needs a lower-case first letter, as the names in kColours have: "red" gives "colorRedAction".
std::string colourMethod(const std::string& colour) {
    return "color" + std::string(1, static_cast<char>(colour[0] - 'a' + 'A')) + colour.substr(1) + "Action";
}

std::string exitMethod(const std::string& exit) { return exit == "home" ? "homeButton" : "reloadButton"; }

}  // namespace

Choices Choices::parse(const std::string& flag, const std::string& text) {
    const std::string expected =
        ": expected tyre=1..5, colour=red|yellow|purple|black|blue|pink, exit=home|replay, "
        "store=open, pick=tap|drag, taps=all, joined by commas, got '" +
        text + "'";
    Choices choices;
    std::size_t from = 0;
    // The <= makes an empty last item count: "tyre=3," has size 7, from becomes 7, and the empty
    // item throws. For "tyre=3" from goes from 0 to 7, past size 6, and the loop ends. Empty text
    // throws too.
    while (from <= text.size()) {
        const std::size_t comma = std::min(text.find(',', from), text.size());
        const std::string item = text.substr(from, comma - from);
        const std::size_t eq = item.find('=');
        // Without '=' the whole item becomes the key and the value is empty, which no branch below
        // accepts.
        const std::string key = item.substr(0, eq), value = eq == std::string::npos ? "" : item.substr(eq + 1);
        if (key == "tyre" && value.size() == 1 && value[0] >= '1' && value[0] <= '5') {
            // A repeated key overwrites the earlier one: "tyre=2,tyre=4" leaves 4.
            choices.tyre = value[0] - '0';
        } else if (key == "colour" && std::find(kColours.begin(), kColours.end(), value) != kColours.end()) {
            choices.colour = value;
        } else if (key == "exit" && (value == "home" || value == "replay")) {
            choices.exit = value;
        } else if (key == "store" && value == "open") {
            choices.store = true;
        } else if (key == "pick" && (value == "tap" || value == "drag")) {
            choices.pickByDrag = value == "drag";
        } else if (key == "taps" && value == "all") {
            choices.tapsAll = true;
        } else {
            throw std::invalid_argument(flag + expected);
        }
        from = comma + 1;
    }
    return choices;
}

bool Choices::allows(const engine::Button& button) const {
    const std::string& m = button.method;
    if (m.starts_with("msgTyre")) return !tyre || m == tyreMethod(*tyre);
    if (m.starts_with("color") && m.ends_with("Action")) return !colour || m == colourMethod(*colour);
    // With exit=home, reloadButton is refused; with no exit fixed, both pass.
    if (m == "homeButton" || m == "reloadButton") return !exit || m == exitMethod(*exit);
    return true;
}

bool Choices::dragsToPick(const engine::Button& button) const {
    return pickByDrag && button.method.starts_with("msgTyre");
}

}  // namespace app::autoplay

#pragma once
// A button drawn over the game. A press on its area holds it; it looks pressed while the
// pointer holds it and is on it, and a release on it taps it. Sliding off lets it go unpressed,
// and sliding back on presses it again, as the game's own buttons do.

#include <string>

#include "frontend/overlay.hpp"

namespace frontend {

class OverlayButton {
public:
    OverlayRect area;  // the tap area, which covers the drawing

    // True when the press is on the button.
    bool press(engine::Vec2 at) {
        held_ = area.contains(at);
        on_ = held_;
        return held_;
    }
    void drag(engine::Vec2 at) { on_ = held_ && area.contains(at); }
    // True when the release taps the button.
    bool release(engine::Vec2 at) {
        const bool tapped = held_ && area.contains(at);
        held_ = on_ = false;
        return tapped;
    }
    bool pressed() const { return on_; }
    void letGo() { held_ = on_ = false; }  // untapped, as when its overlay closes under the pointer

    // Its sprite over `box`, lower and darker while pressed.
    void draw(OverlayCanvas& canvas, const std::string& collection, const std::string& name, OverlayRect box) const;

private:
    bool held_ = false, on_ = false;
};

}  // namespace frontend

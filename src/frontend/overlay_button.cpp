/*
 * Draws the button's sprite, moved and tinted while pressed.
 */
#include "frontend/overlay_button.hpp"

#include "frontend/pressed_look.hpp"

namespace frontend {

void OverlayButton::draw(OverlayCanvas& canvas, const std::string& collection, const std::string& name,
                         OverlayRect box) const {
    if (!on_) return canvas.sprite(collection, name, box);
    // `box` is a by-value copy, so the caller's rectangle stays put.
    box.y += kOverlayPressedDip;
    canvas.sprite(collection, name, box, pressedColour(engine::kWhite));
}

}  // namespace frontend

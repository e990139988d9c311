/*
 * Dims the whole view and centres a square symbol on it; nothing is drawn while the mark is
 * hidden.
 */
#include "frontend/paused_mark.hpp"

namespace frontend {
namespace {

constexpr engine::Colour kDim{0.02f, 0.03f, 0.08f, 0.5f};
constexpr float kDiscShare = 0.32f;  // of the view's height

}  // namespace

OverlayRect PausedMark::disc(engine::Vec2 view) {
    // Height alone sets the size: a view 1000 high gives 320.
    const float d = view.y * kDiscShare;
    return {view.x / 2 - d / 2, view.y / 2 - d / 2, d, d};
}

void PausedMark::draw(OverlayCanvas& canvas) {
    if (!shown_) return;
    const engine::Vec2 view = canvas.size();
    canvas.fillRoundedRect({0, 0, view.x, view.y}, 0, kDim);
    canvas.sprite("window", "paused_mark", disc(view));
}

}  // namespace frontend

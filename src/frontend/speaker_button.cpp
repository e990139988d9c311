#include "frontend/speaker_button.hpp"

namespace frontend {
namespace {

constexpr float kSize = 72;       // one world unit: 72 px at 1280x720
constexpr float kMargin = 14;     // from the view's edges
constexpr float kTapMargin = 10;  // the tap area reaches this far past the drawing, and to the corner

}  // namespace

OverlayRect SpeakerButton::drawing(engine::Vec2 view) { return {view.x - kMargin - kSize, kMargin, kSize, kSize}; }

OverlayRect SpeakerButton::tapArea(engine::Vec2 view) {
    const OverlayRect d = drawing(view);
    return {d.x - kTapMargin, 0, view.x - d.x + kTapMargin, d.y + d.h + kTapMargin};
}

SpeakerButton::SpeakerButton(Audio& audio) : audio_(audio) {
    button_.area = tapArea({kOverlayHeight * 16 / 9, kOverlayHeight});
}

void SpeakerButton::draw(OverlayCanvas& canvas) {
    button_.area = tapArea(canvas.size());
    button_.draw(canvas, "window", audio_.muted() ? "speaker_off" : "speaker_on", drawing(canvas.size()));
}

void SpeakerButton::release(engine::Vec2 at) {
    if (button_.release(at)) audio_.toggleMute();
}

}  // namespace frontend

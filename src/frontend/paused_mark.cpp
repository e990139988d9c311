#include "frontend/paused_mark.hpp"

namespace frontend {
namespace {

constexpr engine::Colour kDim{0.02f, 0.03f, 0.08f, 0.5f};
constexpr engine::Colour kDisc{1, 1, 1, 0.92f};
constexpr engine::Colour kBars{0.22f, 0.32f, 0.55f, 1};
constexpr float kDiscShare = 0.32f;  // of the view's height

}  // namespace

PausedMark::Layout PausedMark::layout(engine::Vec2 view) {
    const float d = view.y * kDiscShare, barW = d * 0.17f, barH = d * 0.48f, gap = d * 0.14f;
    const float cx = view.x / 2, cy = view.y / 2;
    return {{cx - d / 2, cy - d / 2, d, d},
            {cx - gap / 2 - barW, cy - barH / 2, barW, barH},
            {cx + gap / 2, cy - barH / 2, barW, barH}};
}

void PausedMark::draw(OverlayCanvas& canvas) {
    if (!shown_) return;
    const engine::Vec2 view = canvas.size();
    const Layout l = layout(view);
    canvas.fillRoundedRect({0, 0, view.x, view.y}, 0, kDim);
    canvas.fillRoundedRect(l.disc, l.disc.w / 2, kDisc);
    canvas.fillRoundedRect(l.leftBar, l.leftBar.w / 2, kBars);
    canvas.fillRoundedRect(l.rightBar, l.rightBar.w / 2, kBars);
}

}  // namespace frontend

/*
 * Holds one line of text with a countdown and paints it in a strip at the bottom of the view.
 * Empty text means that nothing is shown, and both the clock and the painting then return at once.
 * A new notice replaces the old one, along with its time and colour.
 */
#include "app/notice_overlay.hpp"

#include <algorithm>

namespace app {
namespace {

constexpr engine::Colour kBack{0.13f, 0.15f, 0.2f, 0.92f};
constexpr engine::Colour kErrorBack{0.62f, 0.1f, 0.1f, 0.95f};
constexpr engine::Colour kWhiteText{1, 1, 1, 1};
constexpr float kTextSize = 24, kMargin = 20, kHeight = 48;

}  // namespace

void NoticeOverlay::show(std::string text, double seconds, bool error) {
    text_ = std::move(text);
    left_ = seconds;
    lasting_ = seconds <= 0;
    error_ = error;
}

void NoticeOverlay::tick(double realDt) {
    if (lasting_ || text_.empty()) return;
    left_ -= realDt;
    if (left_ <= 0) text_.clear();
}

// A long error line shrinks to fit the view rather than run off its edge.
void NoticeOverlay::draw(frontend::OverlayCanvas& canvas) {
    if (text_.empty()) return;
    const engine::Vec2 view = canvas.size();
    const float room = view.x - 4 * kMargin;
    const float width = canvas.measureText(text_, kTextSize, frontend::TextWeight::Regular).x;
    // The text is measured at size 24 and scaled by room over width: 2400 wide in a room of 1200
    // gives size 12. It does not go below 8.
    const float size = width > room ? std::max(8.0f, kTextSize * room / width) : kTextSize;
    const frontend::OverlayRect strip{kMargin, view.y - kHeight - kMargin, view.x - 2 * kMargin, kHeight};
    canvas.fillRoundedRect(strip, 10, error_ ? kErrorBack : kBack);
    canvas.text(text_, {strip.x + kMargin, strip.y, strip.w - 2 * kMargin, strip.h}, size, kWhiteText,
                frontend::TextWeight::Regular);
}

}  // namespace app

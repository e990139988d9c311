#include "frontend/pause_card.hpp"

#include <algorithm>

#include "engine/components.hpp"
#include "frontend/hold_ring.hpp"

namespace frontend {
namespace {

constexpr engine::Colour kScrim{0.17f, 0.14f, 0.25f, 0.6f};  // Ink, the frozen game showing through
constexpr engine::Vec2 kCardSize{684, 432};
constexpr engine::Vec2 kButtonSize{252, 180};
constexpr float kButtonGap = 48, kButtonsBelowCentre = 12;
const std::string kCollection = "window";
constexpr float kLampSize = 20, kLampMargin = 2;  // overlay units: the lamps sit on the button's rim, inside the card

}  // namespace

// In a 1920 x 1080 view the card starts at (618, 324), resume at (684, 552) and quit at (984,
// 552), which leaves 66 units free at either side of the card.
PauseCard::Layout PauseCard::layout(engine::Vec2 view) {
    const float cx = view.x / 2, cy = view.y / 2, top = cy + kButtonsBelowCentre;
    return {{cx - kCardSize.x / 2, cy - kCardSize.y / 2, kCardSize.x, kCardSize.y},
            {cx - kButtonGap / 2 - kButtonSize.x, top, kButtonSize.x, kButtonSize.y},
            {cx + kButtonGap / 2, top, kButtonSize.x, kButtonSize.y}};
}

PauseCard::PauseCard() { place({kOverlayHeight * 16 / 9, kOverlayHeight}); }

// The buttons lie where the last picture showed them; before the first, in a 16:9 view.
void PauseCard::place(engine::Vec2 view) {
    const Layout l = layout(view);
    resumeButton_.area = l.resume;
    quitButton_.area = l.quit;
}

void PauseCard::draw(OverlayCanvas& canvas) {
    if (!open_) return;
    const engine::Vec2 view = canvas.size();
    place(view);
    canvas.fillRoundedRect({0, 0, view.x, view.y}, 0, kScrim);
    canvas.sprite(kCollection, "pause_card", layout(view).card);
    resumeButton_.draw(canvas, kCollection, "resume_button", resumeButton_.area);
    quitButton_.draw(canvas, kCollection, "quit_button", quitButton_.area);
    // Shown out while nobody holds Quit, so that a grown-up sees it is not a tap.
    for (const HoldLamp& l : holdRing(quitButton_.area, kLampMargin, quitFill_)) {
        const OverlayRect box{l.centre.x - kLampSize / 2, l.centre.y - kLampSize / 2, kLampSize, kLampSize};
        if (l.lit < 1) canvas.sprite(kHoldLampCollection, kHoldLampName, box, kHoldLampOut);
        if (l.lit > 0) canvas.sprite(kHoldLampCollection, kHoldLampName, box, {1, 1, 1, l.lit});
    }
}

void PauseCard::advance(double seconds) {
    if (!open_) return;
    if (!quitButton_.pressed()) {
        quitFill_ = std::max(0.0, quitFill_ - seconds / engine::kHoldEmptySeconds);
        return;
    }
    quitFill_ += seconds / kQuitHoldSeconds;
    if (quitFill_ < 1 - 1e-9) return;
    quitFill_ = 1;
    quitChosen_ = true;
}

bool PauseCard::click(engine::Vec2 at) {
    if (!open_) return false;
    resumeButton_.press(at);
    if (quitButton_.press(at)) quitFill_ = 0;  // every hold starts from empty
    return true;
}

void PauseCard::drag(engine::Vec2 at) {
    resumeButton_.drag(at);
    quitButton_.drag(at);
}

void PauseCard::release(engine::Vec2 at) {
    const bool resume = resumeButton_.release(at);
    quitButton_.release(at);
    if (!open_) return;  // the back key closed it while a button was held
    if (resume) open_ = false;
}

bool PauseCard::back() {
    if (!open_) return false;
    open_ = false;
    quitButton_.letGo();
    quitFill_ = 0;
    return true;
}

}  // namespace frontend

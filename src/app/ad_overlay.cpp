/*
 * Draws the banner strip and the full-screen ad, and turns taps and the back key into closing or
 * skipping that ad. Each frame reads the network's current state and sets the button's touch area,
 * which later presses and releases are tested against. A button release and the back key both end
 * in closeByButton(), which asks the network again before acting.
 */
#include "app/ad_overlay.hpp"

#include <cmath>
#include <string>

#include "frontend/pressed_look.hpp"

namespace app {
namespace {

constexpr engine::Colour kBannerBack{0.13f, 0.15f, 0.2f, 0.92f};
constexpr engine::Colour kScrim{0.05f, 0.06f, 0.1f, 0.96f};
constexpr engine::Colour kCard{0.98f, 0.97f, 0.92f, 1};
constexpr engine::Colour kInk{0.12f, 0.12f, 0.16f, 1};
constexpr engine::Colour kBadge{1, 0.8f, 0.1f, 1};
constexpr engine::Colour kButton{0.95f, 0.26f, 0.21f, 1};
constexpr engine::Colour kWhiteText{1, 1, 1, 1};

}  // namespace

// Everything is centred across the view. For a width of 1280 the banner starts at x 276, the card
// at 220 and the button at 510, with its top at y 470.
AdOverlay::Layout AdOverlay::layout(engine::Vec2 view) {
    const frontend::OverlayRect card{view.x / 2 - 420, 110, 840, 500};
    return {{view.x / 2 - 364, 0, 728, 64}, card, {card.x + card.w / 2 - 130, card.y + 360, 260, 80}};
}

void AdOverlay::draw(frontend::OverlayCanvas& canvas) {
    const engine::Vec2 view = canvas.size();
    const Layout l = layout(view);
    // Cleared first, so that the area of an ad that has gone, or is still counting down, does not
    // linger from an earlier frame.
    button_.area = {};
    if (network_.bannerLabel(banner_)) {
        const frontend::OverlayRect& strip = l.banner;
        canvas.fillRoundedRect(strip, 6, kBannerBack);
        canvas.fillRoundedRect({strip.x + 10, 16, 64, 32}, 6, kBadge);
        canvas.text("TEST", {strip.x + 10, 16, 64, 32}, 20, kInk);
        canvas.text(banner_, {strip.x + 84, 0, strip.w - 94, 64}, 24, kWhiteText);
    }
    if (!network_.fullScreenAd(shown_)) return;
    const ads::sdk::FullScreenAd& ad = shown_;
    canvas.fillRoundedRect({0, 0, view.x, view.y}, 0, kScrim);
    const frontend::OverlayRect& card = l.card;
    canvas.fillRoundedRect(card, 28, kCard);
    canvas.fillRoundedRect({card.x + 30, card.y + 30, 150, 44}, 10, kBadge);
    canvas.text("TEST AD", {card.x + 30, card.y + 30, 150, 44}, 26, kInk);
    canvas.text(ad.network == "pellora" ? "Pellora" : "AdMob", {card.x, card.y + 120, card.w, 80}, 64, kInk);
    canvas.text(ad.label, {card.x, card.y + 220, card.w, 60}, 34, kInk, frontend::TextWeight::Regular);
    const frontend::OverlayRect& action = l.button;
    if (ad.closeOffered || ad.skipOffered) {
        // The touch area stays at the resting place; only the drawn button moves while pressed.
        button_.area = action;
        const frontend::OverlayRect shown =
            button_.pressed()
                ? frontend::OverlayRect{action.x, action.y + frontend::kOverlayPressedDip, action.w, action.h}
                : action;
        canvas.fillRoundedRect(shown, 40, button_.pressed() ? frontend::pressedColour(kButton) : kButton);
        canvas.text(ad.closeOffered ? "Close" : "Skip", shown, 40, kWhiteText);
    } else {
        // Rounded up, so 4.2 seconds left reads 5 and 0.3 reads 1: the text does not reach 0 while
        // time remains.
        const int left = static_cast<int>(std::ceil(ad.countdownSeconds));
        canvas.text("Skip in " + std::to_string(left), action, 36, kInk);
    }
}

// A full-screen ad's texts are set before one comes up, often in a scene's first frame, whose
// station asked for it. Its label is known only then: one with the letters labels are made of, in
// the label's font and size, readies that font and its glyphs.
void AdOverlay::prepare(frontend::OverlayCanvas& canvas) {
    // The place does not matter here, but sizes and weights must match those in draw(), or other
    // glyphs are readied than the ones drawn.
    const frontend::OverlayRect anywhere{};
    canvas.text("TEST AD", anywhere, 26, kInk);
    canvas.text("Pellora", anywhere, 64, kInk);
    canvas.text("AdMob", anywhere, 64, kInk);
    canvas.text("Test Ad: admob pellora interstitial rewarded default #0123456789", anywhere, 34, kInk,
                frontend::TextWeight::Regular);
    canvas.text("Skip in 5", anywhere, 36, kInk);
    canvas.text("Close", anywhere, 40, kWhiteText);
    canvas.text("Skip", anywhere, 40, kWhiteText);
}

bool AdOverlay::click(engine::Vec2 at) {
    if (!network_.fullScreenAd()) return false;  // the banner takes no taps: they go to the game below
    // The tap is taken even when it misses the button, so the game under the ad does not get it.
    button_.press(at);
    return true;
}

void AdOverlay::release(engine::Vec2 at) {
    if (button_.release(at)) closeByButton();
}

bool AdOverlay::back() {
    // With an ad up the key counts as handled even during the countdown, when closeByButton() does
    // nothing.
    if (!network_.fullScreenAd()) return false;
    closeByButton();
    return true;
}

void AdOverlay::closeByButton() {
    // Asked afresh because the ad may have closed itself since the last frame was drawn.
    const auto ad = network_.fullScreenAd();
    if (!ad || (!ad->closeOffered && !ad->skipOffered)) return;
    const AdStep::Kind kind = ad->closeOffered ? AdStep::Kind::Close : AdStep::Kind::Skip;
    // When set, dismiss_ alone is told, so the ad is not closed twice.
    if (dismiss_)
        dismiss_(kind);
    else
        kind == AdStep::Kind::Close ? network_.closeFullScreen() : network_.skipFullScreen();
}

}  // namespace app

#include "stations/paint_shop.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "ads/ad_access.hpp"
#include "ads/google_admob_controller.hpp"
#include "drag/pipe_drag.hpp"
#include "effects/tween_effects.hpp"
#include "engine/engine.hpp"
#include "flow/game_manager.hpp"
#include "flow/scene_table.hpp"
#include "flow/station.hpp"

namespace stations {
namespace {

using engine::Ease;
using flow::GameManager;

// What differs between the six colours; the painted car's sprite is the scene table's.
struct PaintColour {
    std::string_view button;
    // A pointer to the GameManager member for this colour, which lets one loop read or write the
    // six separate flags.
    bool GameManager::*flag;
    std::string_view spray;
    // The registered name of the step that paints the car; pipeAction schedules it.
    std::string_view carStep;
    std::string_view carSprite;
};

constexpr std::array<PaintColour, 6> kColours{{
    {"colorRed", &GameManager::red, "red_paint", "carRedAction", flow::scenes::kPaintedCars[0]},
    {"colorYellow", &GameManager::yellow, "yellow_paint", "carYellowAction", flow::scenes::kPaintedCars[1]},
    {"colorPurple", &GameManager::purple, "purple_paint", "carPurpleAction", flow::scenes::kPaintedCars[2]},
    {"colorBlack", &GameManager::black, "black_paint", "carBlackAction", flow::scenes::kPaintedCars[3]},
    {"colorBlue", &GameManager::blue, "blue_paint", "carBlueAction", flow::scenes::kPaintedCars[4]},
    {"colorPink", &GameManager::pink, "pink_paint", "carPinkAction", flow::scenes::kPaintedCars[5]},
}};

// One past the last row, 6 for six colours, so it equals no index and setFlags clears every flag.
constexpr std::size_t kNoColour = kColours.size();
constexpr double kSprayTime = 4;

// Writes the whole set in one pass, so an earlier choice cannot stay on beside the new one: picked
// = 2 sets purple and clears the other five.
void setFlags(std::size_t picked) {
    GameManager& colours = GameManager::Instance();
    for (std::size_t i = 0; i < kColours.size(); ++i) colours.*kColours[i].flag = i == picked;
}

// A spray held through its car step leaves the pulse paused with the pipe at its rest scale, so
// the next pick asks for that very pulse again, and the engine keeps the older of two identical
// requests even while it stands still: the paused one goes first.
void stopPausedTwinOfPulse(engine::Engine& engine, engine::GameObject& pipe) {
    const engine::TweenRequest pulse = effects::tweenEffectRequest(effects::TweenEffectKind::ScaleBtn, pipe);
    const auto tweens = pipe.tweens();
    if (std::any_of(tweens.begin(), tweens.end(), [&](const engine::Tween& t) {
            return t.started && t.paused && !t.finished && !t.dropped && t.request == pulse;
        }))
        engine.stopTweens(pipe);
}

}  // namespace

const engine::Methods<Paint>& Paint::methods() {
    static const engine::Methods<Paint> table{
        {"hand1_indication", &Paint::hand1_indication},
        {"colorRedAction", &Paint::colorRedAction},
        {"colorYellowAction", &Paint::colorYellowAction},
        {"colorPurpleAction", &Paint::colorPurpleAction},
        {"colorBlackAction", &Paint::colorBlackAction},
        {"colorBlueAction", &Paint::colorBlueAction},
        {"colorPinkAction", &Paint::colorPinkAction},
        {"pipeAction", &Paint::pipeAction},
        {"carRedAction", &Paint::carRedAction},
        {"carYellowAction", &Paint::carYellowAction},
        {"carPurpleAction", &Paint::carPurpleAction},
        {"carBlackAction", &Paint::carBlackAction},
        {"carBlueAction", &Paint::carBlueAction},
        {"carPinkAction", &Paint::carPinkAction},
        {"celebrations", &Paint::celebrations},
        {"option", &Paint::option},
        {"next", &Paint::next},
    };
    return table;
}

void Paint::start() {
    ads::withController(engine(), [](ads::GoogleAdMobController& ads) { ads.RequestBannerAd(); });
    setFlags(kNoColour);
    enableColourButtons(false);
    flow::hideHints(engine(), {"hand1", "hand2", "hand3"});
    tween("color", engine::move({.x = -5.12f}).time(2).ease(Ease::Linear).onComplete("hand1_indication"));
    tween("colorBlack", engine::move({.y = -2.75f}).time(2).ease(Ease::Linear));
    tween("colorYellow", engine::move({.y = -2.75f}).time(2).ease(Ease::Linear));
}

void Paint::hand1_indication() {
    enableColourButtons(true);
    flow::showHint(engine(), "hand1");
}

void Paint::pickColour(std::size_t row) {
    staleCarSteps_ = pendingCarSteps_;
    setFlags(row);
    enableColourButtons(false);
    flow::hideHint(engine(), "hand1");
    flow::showHint(engine(), "hand2");
    engine::GameObject& pipe = find("pipe");
    // The palette can come back while a spray is still on its way to the car, its drag still on
    // the pipe: a second would make each press spray twice.
    if (!drag::liveDrag(pipe)) engine().addBehaviour<drag::Drag1>(pipe);
    stopPausedTwinOfPulse(engine(), pipe);
    engine().addBehaviour<effects::ScaleBtnEffect>(pipe);
}

// Every press sprays again: a press within the four seconds of the one before paints twice.
void Paint::pipeAction() {
    const GameManager& colours = GameManager::Instance();
    for (const PaintColour& colour : kColours) {
        if (!(colours.*colour.flag)) continue;
        find(colour.spray).playParticles();
        find("paintSound").playSound();
        invokeLater(colour.carStep, kSprayTime);
        ++pendingCarSteps_;
    }
}

void Paint::paintCar(std::size_t row) {
    if (pendingCarSteps_ > 0) --pendingCarSteps_;
    if (staleCarSteps_ > 0) {
        --staleCarSteps_;
        return;
    }
    const PaintColour& colour = kColours[row];
    find(colour.spray).stopParticles();
    find("paintSound").stopSound();
    engine::GameObject& pipe = find("pipe");
    if (drag::Drag1* pipeDrag = drag::liveDrag(pipe)) engine().removeBehaviour(*pipeDrag);
    engine().pauseTweens(pipe);
    flow::hideHint(engine(), "hand2");
    find("car").setSprite(std::string(colour.carSprite));
    celebrations();
}

void Paint::celebrations() {
    flow::celebrate(engine());
    invokeLater("option", 2.5);
}

void Paint::option() {
    hand1_indication();
    tween("nextButton", engine::scale({.x = 1, .y = 1}).ease(Ease::OutBounce));
    find("nextButton").setColliderSize({1, 1});
    flow::showHint(engine(), "hand3");
}

void Paint::next() {
    flow::hideHint(engine(), "hand3");
    loadScene(flow::scenes::kDelivery);
}

void Paint::enableColourButtons(bool enabled) {
    for (const PaintColour& colour : kColours) find(colour.button).setButtonEnabled(enabled);
}

}  // namespace stations

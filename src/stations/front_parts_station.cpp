/*
 * Drives four lifter parts through the same steps, each described by a LifterPart row: showLifter
 * brings the lifter in, offerPart makes the part draggable, snapPart fits it after the drop, and
 * removeLifter sends the lifter away. The rows hold the names of the following steps, so the order
 * of the station is in the data as much as in the code. The bumper grill's row hands over to the
 * road-lifter steps. The bonnet leaves the pattern after its snap, where the routine `bonut` ends
 * the scene instead of removeLifter.
 */
#include "stations/front_parts_station.hpp"

#include "ads/ad_access.hpp"
#include "ads/google_admob_controller.hpp"
#include "drag/drag.hpp"
#include "engine/engine.hpp"
#include "flow/scene_table.hpp"
#include "flow/station.hpp"

namespace stations {

using engine::Ease;

// What differs between the four lifter parts; the bonnet's own differences are in its steps.
struct LifterPart {
    // `lifter`, `part` and `targetHint` are names of scene objects, while the three step names
    // below are keys of the methods table.
    std::string_view lifter;
    std::string_view part;
    std::string_view targetHint;  // hidden by the part's action
    float placeX, placeY;         // the fitted place, in the lifter's coordinates
    std::string_view offerStep;   // completes the lifter's arrival
    std::string_view fittedStep;  // completes the snap
    std::string_view nextStep;    // completes the lifter's departure
};

namespace {

// The fitted places in the rows are relative to a lifter standing here. Moving this stop moves
// where all four parts land on the car, so the rows' placeX values would have to change with it.
constexpr float kLifterStopX = -2.86f;
constexpr float kLifterGoneX = -7.2f;

constexpr LifterPart kFrontScreen{
    "lifterFrontScreen",       "frontScreen",       "hand1", 3.347209f, -1.44093f, "hand2_indication1",
    "removeLifterFrontScreen", "showLifterFanGrill"};
constexpr LifterPart kFanGrill{
    "lifterFanGrill",       "fanGrill", "hand3", 3.347389f, -2.037f, "hand2_indication2", "removeLifterFanGrill",
    "showLifterBumperGrill"};
constexpr LifterPart kBumperGrill{
    "lifterBumperGrill",       "bumperGrill",         "hand4", 3.355f, -3.215443f, "hand2_indication3",
    "removeLifterBumperGrill", "showRoadLifterEngine"};
// "bonut" is used twice with different meanings: as the part it is a scene object, as the fitted
// step it is the routine below. No call to removeLifter takes this row, so its nextStep is not
// read.
constexpr LifterPart kBonut{"lifterBonut", "bonut", "hand6", 3.337831f, -2.07157f, "hand2_indication4", "bonut", ""};

}  // namespace

const engine::Methods<Scene_03>& Scene_03::methods() {
    // Steps are found by these strings at run time, so the compiler cannot catch a mismatch:
    // renaming a key means changing the rows and any scene data that use it.
    static const engine::Methods<Scene_03> table{
        {"showLifterFrontScreen", &Scene_03::showLifterFrontScreen},
        {"showLifterFanGrill", &Scene_03::showLifterFanGrill},
        {"showLifterBumperGrill", &Scene_03::showLifterBumperGrill},
        {"showLifterBonut", &Scene_03::showLifterBonut},
        {"hand2_indication1", &Scene_03::hand2_indication1},
        {"hand2_indication2", &Scene_03::hand2_indication2},
        {"hand2_indication3", &Scene_03::hand2_indication3},
        {"hand2_indication4", &Scene_03::hand2_indication4},
        {"frontScreenAction", &Scene_03::frontScreenAction},
        {"fanGrillAction", &Scene_03::fanGrillAction},
        {"bumperGrillAction", &Scene_03::bumperGrillAction},
        {"bonutAction", &Scene_03::bonutAction},
        {"removeLifterFrontScreen", &Scene_03::removeLifterFrontScreen},
        {"removeLifterFanGrill", &Scene_03::removeLifterFanGrill},
        {"removeLifterBumperGrill", &Scene_03::removeLifterBumperGrill},
        {"bonut", &Scene_03::bonut},
        {"celebrations", &Scene_03::celebrations},
        {"next", &Scene_03::next},
        {"showRoadLifterEngine", &Scene_03::showRoadLifterEngine},
        {"showRoadLifterBattery", &Scene_03::showRoadLifterBattery},
        {"showRoadLifterGenerator", &Scene_03::showRoadLifterGenerator},
        {"hand8_indication", &Scene_03::hand8_indication},
        {"hand5_indication", &Scene_03::hand5_indication},
        {"hand7_indication", &Scene_03::hand7_indication},
        {"engineAction", &Scene_03::engineAction},
        {"batteryAction", &Scene_03::batteryAction},
        {"generatorAction", &Scene_03::generatorAction},
        {"placeEngine", &Scene_03::placeEngine},
        {"placeBattery", &Scene_03::placeBattery},
        {"placeGenerator", &Scene_03::placeGenerator},
    };
    return table;
}

// The three parts lowered in are disabled until their hints show: tappable from the start, an
// early tap would run a second chain of members beside the first.
void Scene_03::start() {
    ads::withController(engine(), [](ads::GoogleAdMobController& ads) { ads.ShowPelloraInterstitial(); });
    // Comes before the first lifter starts, so that a hint shows only when its own step asks for
    // it.
    flow::hideHints(engine(), {"hand2", "hand1", "hand3", "hand4", "hand5", "hand6", "hand7", "hand8"});
    for (const char* part : {"engine", "battery", "generator"}) find(part).setButtonEnabled(false);
    showLifterFrontScreen();
}

void Scene_03::showLifterFrontScreen() {
    showLifter(kFrontScreen);
    ads::withController(engine(), [](ads::GoogleAdMobController& ads) { ads.RequestBannerAd(); });
}
// The table maps a name to a member without arguments, so each part needs a small member of its
// own to bind its row.
void Scene_03::showLifterFanGrill() { showLifter(kFanGrill); }
void Scene_03::showLifterBumperGrill() { showLifter(kBumperGrill); }
void Scene_03::showLifterBonut() { showLifter(kBonut); }

void Scene_03::hand2_indication1() { offerPart(kFrontScreen); }
void Scene_03::hand2_indication2() { offerPart(kFanGrill); }
void Scene_03::hand2_indication3() { offerPart(kBumperGrill); }
void Scene_03::hand2_indication4() { offerPart(kBonut); }

void Scene_03::frontScreenAction() { snapPart(kFrontScreen); }
void Scene_03::fanGrillAction() { snapPart(kFanGrill); }
void Scene_03::bumperGrillAction() { snapPart(kBumperGrill); }

void Scene_03::bonutAction() {
    // Both are hidden before the bonnet begins its snap; the engine is not touched here.
    find("generator").hide();
    find("battery").hide();
    snapPart(kBonut);
}

void Scene_03::removeLifterFrontScreen() { removeLifter(kFrontScreen); }
void Scene_03::removeLifterFanGrill() { removeLifter(kFanGrill); }
void Scene_03::removeLifterBumperGrill() { removeLifter(kBumperGrill); }

// The bonnet stays on its lifter, which stays where it is: the station ends here.
engine::Routine Scene_03::bonut() {
    // Runs when the snap completes. The scene changes 0.1 + 2.5 = 2.6 s later, which leaves the
    // celebration 2.5 s to play.
    co_await wait(0.1);
    celebrations();
    co_await wait(2.5);
    loadScene(flow::scenes::kWelding);
}

void Scene_03::celebrations() { flow::celebrate(engine()); }

void Scene_03::next() { loadScene(flow::scenes::kWelding); }

void Scene_03::showLifter(const LifterPart& member) {
    // The part is offered only when this 3 s drive completes, so the lifter is already at its
    // stop.
    tween(member.lifter,
          engine::move({.x = kLifterStopX}).time(3).ease(Ease::Linear).onComplete(std::string(member.offerStep)));
}

void Scene_03::offerPart(const LifterPart& member) {
    flow::showHint(engine(), "hand2");
    // Drag is added here and not in start, so this behaviour cannot pull the part off a lifter
    // that is still moving. Each call adds one, so the step should run once for each part.
    engine().addBehaviour<drag::Drag>(find(member.part));
}

void Scene_03::snapPart(const LifterPart& member) {
    flow::hideHint(engine(), member.targetHint);
    // The move is local because the part still belongs to its lifter at this point. It is also
    // short, 0.1 s, so the part seems to click in from wherever it was dropped.
    tween(member.part, engine::move({.x = member.placeX, .y = member.placeY})
                           .isLocal()
                           .time(0.1)
                           .ease(Ease::Linear)
                           .onComplete(std::string(member.fittedStep)));
}

void Scene_03::removeLifter(const LifterPart& member) {
    celebrations();
    // The part must leave the lifter before the lifter moves, or it would be carried off the car
    // with it.
    find(member.part).setParent(&find("Scene_03"));
    // The 2.5 s delay gives the celebration time to play. From the front screen's snap to the fan
    // grill's offer it takes 2.5 + 2 + 3 = 7.5 s.
    tween(member.lifter, engine::move({.x = kLifterGoneX})
                             .time(2)
                             .delay(2.5)
                             .ease(Ease::Linear)
                             .onComplete(std::string(member.nextStep)));
}

}  // namespace stations

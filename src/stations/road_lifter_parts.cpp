// The engine, the battery and the generator: each rides in on a road lifter and is lowered into
// the engine bay by its crane, one script over the table of what differs.

#include "engine/engine.hpp"
#include "flow/station.hpp"
#include "stations/front_parts_station.hpp"

namespace stations {

using engine::Ease;

// One row drives a whole visit. The steps look these objects up by name in the scene, and the
// three step names must be keys in Scene_03::methods().
struct RoadLifterPart {
    std::string_view roadLifter;
    std::string_view wheel;
    std::string_view hint;
    std::string_view part;  // its button calls the action
    std::string_view crane;
    std::string_view hook;
    std::string_view grip;
    // The crane's two working positions along x: first over the waiting road lifter, where it
    // takes the part, then over the car. The engine's crane goes from -1.95 to 1.2.
    float craneOverLifterX;
    float craneOverCarX;
    float dropY;  // in the coordinates of "Scene_03"
    std::string_view hintStep;
    // Completes the hook's turn in sendCrane and starts the lowering routine.
    std::string_view placeStep;
    std::string_view nextStep;  // completes the crane's return
};

namespace {

constexpr float kRoadLifterStopX = -3.787353f;
constexpr float kRoadLifterGoneX = -6.7f;
constexpr float kCraneGoneX = -5.7f;
// The wheel turns at a set speed and not for a set time: 1500 degrees at 40 a second would take
// 37.5 s from zero, far longer than the three-second ride, so the turn is cut short on arrival.
constexpr float kWheelTurn = 1500;
constexpr double kWheelSpeed = 40;

// Reached from the bumper grill's row in front_parts_station.cpp. From here the nextStep fields
// lead to the battery, then the generator.
constexpr RoadLifterPart kEngine{"roadLifterEngine",
                                 "tyre3",
                                 "hand8",
                                 "engine",
                                 "lifterEngine",
                                 "hook3",
                                 "grip3",
                                 -1.95f,
                                 1.2f,
                                 -0.71f,
                                 "hand8_indication",
                                 "placeEngine",
                                 "showRoadLifterBattery"};
constexpr RoadLifterPart kBattery{"roadLifterBattery",
                                  "tyre1",
                                  "hand5",
                                  "battery",
                                  "lifterBattery",
                                  "hook1",
                                  "grip1",
                                  -1.99f,
                                  2.15f,
                                  -0.5f,
                                  "hand5_indication",
                                  "placeBattery",
                                  "showRoadLifterGenerator"};
// The last of the three: its nextStep goes back to the other family and brings in the bonnet.
constexpr RoadLifterPart kGenerator{"roadLifterGenerator",
                                    "tyre2",
                                    "hand7",
                                    "generator",
                                    "lifterGenerator",
                                    "hook2",
                                    "grip2",
                                    -2.1f,
                                    0.5f,
                                    -0.6f,
                                    "hand7_indication",
                                    "placeGenerator",
                                    "showLifterBonut"};

}  // namespace

void Scene_03::showRoadLifterEngine() { showRoadLifter(kEngine); }
void Scene_03::showRoadLifterBattery() { showRoadLifter(kBattery); }
void Scene_03::showRoadLifterGenerator() { showRoadLifter(kGenerator); }

void Scene_03::hand8_indication() { offerRoadLifterPart(kEngine); }
void Scene_03::hand5_indication() { offerRoadLifterPart(kBattery); }
void Scene_03::hand7_indication() { offerRoadLifterPart(kGenerator); }

void Scene_03::engineAction() { sendCrane(kEngine); }
void Scene_03::batteryAction() { sendCrane(kBattery); }
void Scene_03::generatorAction() { sendCrane(kGenerator); }

// These three are plain functions that hand on the routine made by lowerIn; they give it a name
// and a row, since a completion can pass no argument.
engine::Routine Scene_03::placeEngine() { return lowerIn(kEngine); }
engine::Routine Scene_03::placeBattery() { return lowerIn(kBattery); }
engine::Routine Scene_03::placeGenerator() { return lowerIn(kGenerator); }

void Scene_03::showRoadLifter(const RoadLifterPart& member) {
    // The wheel's tween has no completion. The lifter's arrival, below, is what moves the station
    // on.
    tween(member.wheel, engine::rotate({.z = -kWheelTurn}).speed(kWheelSpeed).ease(Ease::Linear));
    tween(member.roadLifter,
          engine::move({.x = kRoadLifterStopX}).time(3).ease(Ease::Linear).onComplete(std::string(member.hintStep)));
}

// The part becomes tappable only here, with its hint.
void Scene_03::offerRoadLifterPart(const RoadLifterPart& member) {
    // Stops the wheel as the lifter halts; otherwise it would go on turning under a standing
    // lifter.
    engine().stopTweens(find(member.wheel));
    flow::showHint(engine(), member.hint);
    find(member.part).setButtonEnabled(true);
}

// Disabling the part's button first is what makes it take one tap.
void Scene_03::sendCrane(const RoadLifterPart& member) {
    find(member.part).setButtonEnabled(false);
    flow::hideHint(engine(), member.hint);
    tween(member.crane, engine::move({.x = member.craneOverLifterX}).time(3).ease(Ease::Linear));
    // The three-second delay equals the crane's travel time, so the hook turns once the crane is
    // in place. The lowering routine starts 5 s after the tap.
    tween(member.hook,
          engine::rotate({.z = 0}).time(2).delay(3).ease(Ease::Linear).onComplete(std::string(member.placeStep)));
}

// The hook's -45 degrees and the grip's local +45 cancel, so the part hangs level as it goes down.
engine::Routine Scene_03::lowerIn(RoadLifterPart member) {
    // The row is taken by value, so the routine keeps its own copy across the waits. From here the
    // part follows the grip, and so the hook and the crane, without tweens of its own.
    find(member.part).setParent(&find(member.grip));
    co_await wait(0.1);
    tween(member.hook, engine::rotate({.z = -45}).time(2).ease(Ease::Linear));
    // Tweens run on their own, so each wait repeats the length of the tween before it. A changed
    // time has to be changed in both, or the next movement would start early or late.
    co_await wait(2);
    tween(member.crane, engine::move({.x = member.craneOverCarX}).time(2).ease(Ease::Linear));
    co_await wait(2);
    tween(member.grip, engine::rotate({.z = 45}).isLocal().time(1).ease(Ease::Linear));
    co_await wait(1);
    // The part leaves the grip before it is lowered: dropY is measured in the new parent's
    // coordinates, and the crane can then go back without it.
    find(member.part).setParent(&find("Scene_03"));
    co_await wait(0.1);
    tween(member.part, engine::move({.y = member.dropY}).isLocal().time(0.5).ease(Ease::Linear));
    co_await wait(0.5);
    // Reached 5.7 s after the routine starts: waits of 0.1, 2, 2, 1, 0.1 and 0.5 s.
    celebrations();
    co_await wait(2.5);
    tween(member.wheel, engine::rotate({.z = kWheelTurn}).speed(kWheelSpeed).ease(Ease::Linear));
    tween(member.roadLifter, engine::move({.x = kRoadLifterGoneX}).time(1).ease(Ease::Linear));
    // Crane and road lifter leave together in one second, but the crane alone carries the
    // completion, so the next part is called once, 9.2 s after the routine began.
    tween(member.crane,
          engine::move({.x = kCraneGoneX}).time(1).ease(Ease::Linear).onComplete(std::string(member.nextStep)));
}

}  // namespace stations

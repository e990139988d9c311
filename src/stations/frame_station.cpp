/*
 * Runs the station as one chain of named steps: each tween's completion looks up the next member
 * in the methods table, and the tap on the button is the one link that waits for the player.
 * Before the tap, start, dropMaterial, showMeter and showIndication take 5 + 1 + 1 = 7 s. After
 * it, buttonAction starts the machine, moveFrame stops it, and the lifter steps lead to
 * celebrations and next. The steps share no fields; their state is in the scene objects they find
 * by name.
 */
#include "stations/frame_station.hpp"

#include "ads/ad_access.hpp"
#include "ads/google_admob_controller.hpp"
#include "engine/engine.hpp"
#include "flow/scene_table.hpp"
#include "flow/station.hpp"

namespace stations {

using engine::Ease;

const engine::Methods<Scene_01>& Scene_01::methods() {
    static const engine::Methods<Scene_01> table{
        {"dropMaterial", &Scene_01::dropMaterial},
        {"showMeter", &Scene_01::showMeter},
        {"showIndication", &Scene_01::showIndication},
        {"buttonAction", &Scene_01::buttonAction},
        {"moveFrame", &Scene_01::moveFrame},
        {"attachFrame", &Scene_01::attachFrame},
        {"rotateLifter", &Scene_01::rotateLifter},
        {"moveLifter", &Scene_01::moveLifter},
        {"celebrations", &Scene_01::celebrations},
        {"next", &Scene_01::next},
        {"stopSlidingSound", &Scene_01::stopSlidingSound},
    };
    return table;
}

void Scene_01::start() {
    ads::withController(engine(), [](ads::GoogleAdMobController& ads) { ads.RequestBannerAd(); });
    find("button").setButtonEnabled(false);
    find("indication").hide();
    tween("lifter", engine::move({.x = 1.5f}).time(3).ease(Ease::Linear));
    // The delay equals the lifter's 3 s of travel, so the hook starts turning as the lifter
    // arrives. Change the two together.
    tween("hook", engine::rotate({.z = 0}).time(2).delay(3).ease(Ease::Linear).onComplete("dropMaterial"));
}

void Scene_01::dropMaterial() {
    tween("bodyMaterial", engine::rotate({.z = 0}).time(1).ease(Ease::Linear));
    // The turn and the fall both last 1 s, so the completion on the fall stands for both.
    tween("bodyMaterial", engine::move({.y = -1.4f}).time(1).ease(Ease::Linear).onComplete("showMeter"));
}

void Scene_01::showMeter() {
    find("metalSound").playSound();
    tween("meter", engine::move({.y = 0.916951f}).time(1).ease(Ease::OutBounce).onComplete("showIndication"));
}

void Scene_01::showIndication() {
    find("indication").show();
    find("button").setButtonEnabled(true);
}

// Disabling the button here, in the tap's own step, is what makes the station take one tap.
void Scene_01::buttonAction() {
    // This shake loops without an end of its own; moveFrame has to stop it.
    tween("bodyMaker",
          engine::shakeScale({.x = 0.005f, .y = 0.005f}).time(0.5).ease(Ease::Linear).loop(engine::Loop::Loop));
    find("machineSound").playSound();
    find("button").setButtonEnabled(false);
    // The needle's tween is also the machine's clock: its 6 s set how long the sound and the shake
    // last, because moveFrame runs when it completes.
    tween("needle", engine::rotate({.z = -625}).time(6).ease(Ease::Linear).onComplete("moveFrame"));
    find("indication").hide();
}

void Scene_01::moveFrame() {
    find("machineSound").stopSound();
    engine().stopTweens(find("bodyMaker"));
    tween("meter", engine::move({.y = 4.9f}).time(1).ease(Ease::Linear));
    find("bodyMaterial").hide();
    tween("lifter", engine::move({.y = 1.49f}).time(1).delay(0.1).ease(Ease::Linear).onComplete("attachFrame"));
}

void Scene_01::attachFrame() {
    // Once it is a child of the grip, the frame is carried by it; this must come before the lifter
    // rises, or the frame would stay behind.
    find("carFrame").setParent(&find("grip"));
    tween("lifter", engine::move({.y = 2.59f}).time(1).delay(0.1).ease(Ease::Linear).onComplete("rotateLifter"));
}

void Scene_01::rotateLifter() {
    tween("hook", engine::rotate({.z = -45}).time(2).ease(Ease::Linear));
    tween("carFrame", engine::rotate({.z = 0}).time(2).ease(Ease::Linear));
    // Called directly, not on completion: with its 1 s delay the lifter drives off halfway through
    // the 2 s turn. The celebration comes 1 + 5 = 6 s after this call.
    moveLifter();
}

void Scene_01::moveLifter() {
    tween("lifter", engine::move({.x = 9.5f}).time(5).delay(1).ease(Ease::Linear).onComplete("celebrations"));
}

void Scene_01::celebrations() {
    find("slidingMetal").stopSound();
    flow::celebrate(engine());
    invokeLater("next", 2.5);
}

void Scene_01::next() { loadScene(flow::scenes::kBodyParts); }

void Scene_01::stopSlidingSound() { find("slidingMetal").stopSound(); }

}  // namespace stations

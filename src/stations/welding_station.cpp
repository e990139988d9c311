/*
 * Plays the station as one timed sequence: start sets the first machine moving and launches
 * startweld, which switches particles and sound, moves the second machine and loads the next scene
 * itself. The routine never asks whether a tween has ended, so its waits have to be kept equal to
 * the tween times.
 */
#include "stations/welding_station.hpp"

#include "ads/ad_access.hpp"
#include "ads/google_admob_controller.hpp"
#include "engine/engine.hpp"
#include "flow/scene_table.hpp"
#include "flow/station.hpp"

namespace stations {

using engine::Ease;

const engine::Methods<Scene_04>& Scene_04::methods() {
    static const engine::Methods<Scene_04> table{
        {"startweld", &Scene_04::startweld},
        {"celebrations", &Scene_04::celebrations},
        {"next", &Scene_04::next},
    };
    return table;
}

void Scene_04::start() {
    ads::withController(engine(), [](ads::GoogleAdMobController& ads) { ads.RequestBannerAd(); });
    tween("welding1", engine::move({.x = -4.135459f}).time(2).ease(Ease::Linear));
    tween("handle1", engine::rotate({.z = -10}).time(1).delay(2).ease(Ease::Linear));
    startRoutine("startweld");
}

engine::Routine Scene_04::startweld() {
    // Covers both tweens queued in start: 2 s of rolling in, then the 1 s turn that was delayed by
    // 2 s. A shorter wait would start the sparks before the torch is down.
    co_await wait(3);
    find("welding_particles1").playParticles();
    find("weldingSound").playSound();
    co_await wait(4);
    find("welding_particles1").stopParticles();
    find("weldingSound").stopSound();
    celebrations();
    co_await wait(2.5);
    tween("handle1", engine::rotate({.z = -45}).time(1).ease(Ease::Linear));
    co_await wait(1);
    tween("welding2", engine::move({.x = 3.51f}).time(2).ease(Ease::Linear));
    co_await wait(2);
    tween("handle2", engine::rotate({.z = 0}).time(1).ease(Ease::Linear));
    co_await wait(1);
    find("welding_particles2").playParticles();
    find("weldingSound").playSound();
    co_await wait(4);
    find("welding_particles2").stopParticles();
    find("weldingSound").stopSound();
    celebrations();
    co_await wait(2.5);
    loadScene(flow::scenes::kPaintShop);
}

void Scene_04::celebrations() { flow::celebrate(engine()); }

void Scene_04::next() { loadScene(flow::scenes::kPaintShop); }

}  // namespace stations

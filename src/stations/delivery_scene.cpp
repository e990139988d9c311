/*
 * Plays the closing scene as a chain: start paints the car and sends the man up, then tween
 * completions call the next steps by their names in the methods table, from man_action1 through
 * man_action2 to button_action. The two buttons are disabled at the start and enabled at the end
 * of that chain, so a tap counts only once both have arrived. The car's colour comes from flags
 * held by the GameManager singleton, not by the scene.
 */
#include "stations/delivery_scene.hpp"

#include <array>

#include "ads/ad_access.hpp"
#include "ads/google_admob_controller.hpp"
#include "engine/engine.hpp"
#include "flow/game_manager.hpp"
#include "flow/scene_table.hpp"
#include "flow/station.hpp"

namespace stations {
namespace {

using engine::Ease;

struct CarColour {
    // Pointer to a bool member, so one loop can test every flag; paintCar reads it with `.*`.
    bool flow::GameManager::*flag;
    const char* sprite;
};

// Tested in this order, each on its own: with several flags set, the last one wins.
constexpr std::array<CarColour, 6> kCarColours{{
    {&flow::GameManager::red, "red 1"},
    {&flow::GameManager::purple, "purple 1"},
    {&flow::GameManager::yellow, "green 1"},
    {&flow::GameManager::blue, "blue"},
    {&flow::GameManager::pink, "pink"},
    {&flow::GameManager::black, "black"},
}};

}  // namespace

const engine::Methods<LastScene>& LastScene::methods() {
    static const engine::Methods<LastScene> table{
        {"man_action1", &LastScene::man_action1},   {"man_action2", &LastScene::man_action2},
        {"Start_action", &LastScene::Start_action}, {"button_action", &LastScene::button_action},
        {"homeButton", &LastScene::homeButton},     {"reloadButton", &LastScene::reloadButton},
    };
    return table;
}

void LastScene::start() {
    ads::withController(engine(), [](ads::GoogleAdMobController& ads) { ads.ShowPelloraInterstitial(); });
    paintCar();
    find("homeButton").setButtonEnabled(false);
    find("reloadButton").setButtonEnabled(false);
    tween("man", engine::move({.y = -1.64f}).time(1).delay(0.25).ease(Ease::OutBack).onComplete("man_action1"));
}

void LastScene::paintCar() {
    const flow::GameManager& colours = flow::GameManager::Instance();
    // There is no break, which is what lets a later row win: with red and blue both set, the car
    // gets "red 1" and then "blue". With no flag set it keeps the sprite it has.
    for (const CarColour& c : kCarColours)
        if (colours.*c.flag) find("car").setSprite(c.sprite);
}

void LastScene::man_action1() {
    find("safeJourney").playSound();
    tween("msg", engine::scale({.x = 1, .y = 1}).ease(Ease::OutBounce));
    // This step runs at 0.25 + 1 = 1.25 s; the man then waits 2 s and takes 1 s to leave, so
    // man_action2 runs at 4.25 s.
    tween("man", engine::move({.y = -5.44f}).time(1).delay(2).ease(Ease::InBack).onComplete("man_action2"));
    ads::withController(engine(), [](ads::GoogleAdMobController& ads) { ads.RequestBannerAd(); });
}

void LastScene::man_action2() {
    startRoutine("Start_action");
    tween("homeButton", engine::move({.x = -3.68f}).time(1).delay(1).ease(Ease::OutBounce));
    // Both buttons move with the same delay and time, so one completion serves for the pair. A
    // longer move for the home button would need the completion moved there.
    tween("reloadButton",
          engine::move({.x = -3.68f}).time(1).delay(1).ease(Ease::OutBounce).onComplete("button_action"));
    // 1500 degrees in 6 s is 250 degrees a second; linear easing keeps that speed even within each
    // loop.
    tween("tyre1", engine::rotate({.z = -1500}).time(6).ease(Ease::Linear).loop(engine::Loop::Loop));
    tween("tyre2", engine::rotate({.z = -1500}).time(6).ease(Ease::Linear).loop(engine::Loop::Loop));
}

engine::Routine LastScene::Start_action() {
    co_await wait(0.1);
    tween("bg", engine::move({.x = -9.58f}).time(8).ease(Ease::Linear).loop(engine::Loop::Loop));
}

void LastScene::button_action() {
    find("homeButton").setButtonEnabled(true);
    find("reloadButton").setButtonEnabled(true);
    flow::showHint(engine(), "hand1");
    flow::showHint(engine(), "hand2");
}

void LastScene::homeButton() {
    flow::hideHints(engine(), {"hand1", "hand2"});
    loadScene(flow::scenes::kMainMenu);
}

void LastScene::reloadButton() {
    flow::hideHints(engine(), {"hand1", "hand2"});
    loadScene(flow::scenes::kFrameStation);
}

}  // namespace stations

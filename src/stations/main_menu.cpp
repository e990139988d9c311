/*
 * Brings the menu in on two tracks that start together: a chain from the title through showCar and
 * showMan to manAction, and the two buttons, which wait out a fixed delay. The buttons are
 * disabled in start and enabled by playButtonAction, so neither can be tapped while it slides in.
 */
#include "stations/main_menu.hpp"

#include "ads/ad_access.hpp"
#include "ads/google_admob_controller.hpp"
#include "effects/tween_effects.hpp"
#include "engine/engine.hpp"
#include "flow/scene_table.hpp"

namespace stations {

using engine::Ease;

const engine::Methods<MainMenu>& MainMenu::methods() {
    static const engine::Methods<MainMenu> table{
        {"showCar", &MainMenu::showCar},     {"showMan", &MainMenu::showMan},
        {"manAction", &MainMenu::manAction}, {"playButtonAction", &MainMenu::playButtonAction},
        {"next", &MainMenu::next},           {"rateusButton", &MainMenu::rateusButton},
    };
    return table;
}

void MainMenu::start() {
    ads::withController(engine(), [](ads::GoogleAdMobController& ads) { ads.RequestBannerAd(); });
    find("playButton").setButtonEnabled(false);
    find("rateusButton").setButtonEnabled(false);
    find("titleSound").playSound();
    tween("title", engine::move({.y = 1.35f}).time(1).ease(Ease::OutBounce).onComplete("showCar"));
    // The chain takes 1 s each for title, car and man, so the 3 s delay starts the buttons as the
    // man arrives. Nothing else ties the two tracks together: a longer step there needs a longer
    // delay here.
    tween("playButton",
          engine::move({.y = -0.4165013f}).time(1).delay(3).ease(Ease::OutBack).onComplete("playButtonAction"));
    // Needs no completion, as it ends together with the play button's move, at 4 s.
    tween("rateusButton", engine::move({.x = 1.55f}).time(1).delay(3).ease(Ease::OutBack));
}

void MainMenu::showCar() {
    tween("car", engine::move({.x = 1.703867f}).time(1).ease(Ease::OutBack).onComplete("showMan"));
    find("car_skid").playSound();
}

void MainMenu::showMan() {
    tween("man", engine::move({.x = -2.331899f}).time(1).ease(Ease::OutBack).onComplete("manAction"));
    find("manArrival").playSound();
}

void MainMenu::manAction() { engine().addBehaviour<effects::ArrowEffect>(find("man")); }

// Both buttons come alive here, at the end of the play button's arrival.
void MainMenu::playButtonAction() {
    engine().addBehaviour<effects::ButtonEffect>(find("playButton"));
    find("playButton").setButtonEnabled(true);
    find("rateusButton").setButtonEnabled(true);
}

void MainMenu::next() { loadScene(flow::scenes::kLoading); }

void MainMenu::rateusButton() { engine().openUrl(kStorePage); }

}  // namespace stations

#pragma once
// The main menu (scene 0): the title bounces in, the car slides in with a skid, the driver comes
// in and starts to squeeze, and the play and rate buttons, which arrived meanwhile, come alive at
// 4 s. Play leads to the loading pause; rate, held for its scene's hold time, opens the game's
// store page.

#include "engine/behaviour.hpp"

namespace stations {

class MainMenu : public engine::Script<MainMenu> {
public:
    static constexpr std::string_view kType = "MainMenu";
    static constexpr bool kOnePerScene = true;
    static const engine::Methods<MainMenu>& methods();

    static constexpr const char* kStorePage =
        "https://play.google.com/store/apps/details?id=com.brindlewick.tinkerlane";

    void start() override;

    void showCar();
    void showMan();
    void manAction();
    void playButtonAction();
    void next();
    void rateusButton();
};

}  // namespace stations

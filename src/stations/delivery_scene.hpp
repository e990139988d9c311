#pragma once
// The delivery scene (scene 7): the car stands in the colour picked in the paint shop, the
// driver pops up to wish a safe journey and goes, and the car drives on: the road scrolls by
// and the tyres turn. Home and replay slide in and can be tapped from 6.25 s; home goes back to
// the main menu, replay straight to the frame station.

#include "engine/behaviour.hpp"

namespace stations {

class LastScene : public engine::Script<LastScene> {
public:
    static constexpr std::string_view kType = "LastScene";
    static constexpr bool kOnePerScene = true;
    static const engine::Methods<LastScene>& methods();

    void start() override;

private:
    void paintCar();
    void man_action1();
    void man_action2();
    engine::Routine Start_action();
    void button_action();
    void homeButton();
    void reloadButton();
};

}  // namespace stations

#pragma once
// The paint shop (scene 6): the palette slides in and its six colour buttons come alive under
// "hand1". A colour tap keeps the choice in GameManager and makes the pipe pulse and draggable;
// each press of the pipe sprays that colour for four seconds, then the car shows the colour and
// the celebration plays. 2.5 s later the colours are offered again and the next button springs in.
// A car step still pending when a colour is picked belongs to the colour before and does nothing.

#include <cstddef>

#include "engine/behaviour.hpp"

namespace stations {

class Paint : public engine::Script<Paint> {
public:
    static constexpr std::string_view kType = "Paint";
    static constexpr bool kOnePerScene = true;
    static const engine::Methods<Paint>& methods();

    void start() override;
    void pipeAction();
    void celebrations();

    void colorRedAction() { pickColour(kRed); }
    void colorYellowAction() { pickColour(kYellow); }
    void colorPurpleAction() { pickColour(kPurple); }
    void colorBlackAction() { pickColour(kBlack); }
    void colorBlueAction() { pickColour(kBlue); }
    void colorPinkAction() { pickColour(kPink); }

    void carRedAction() { paintCar(kRed); }
    void carYellowAction() { paintCar(kYellow); }
    void carPurpleAction() { paintCar(kPurple); }
    void carBlackAction() { paintCar(kBlack); }
    void carBlueAction() { paintCar(kBlue); }
    void carPinkAction() { paintCar(kPink); }

private:
    // Rows of the colour table (paint_shop.cpp), in the order pipeAction reads the flags.
    static constexpr std::size_t kRed = 0, kYellow = 1, kPurple = 2, kBlack = 3, kBlue = 4, kPink = 5;

    void hand1_indication();
    void option();
    void next();
    void pickColour(std::size_t row);
    void paintCar(std::size_t row);
    void enableColourButtons(bool enabled);

    // Every car step is due four seconds after its press, so those still pending at a colour
    // pick come before any of the new pick's own: they belong to the colour before, and must
    // neither paint nor take the new pick's pipe drag and hint away.
    std::size_t pendingCarSteps_ = 0;
    std::size_t staleCarSteps_ = 0;
};

}  // namespace stations

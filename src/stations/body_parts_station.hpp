#pragma once
// The body-parts station (scene 3): a hook lowers the car body onto its stand and goes back up;
// five lifters bring the door, the side part, the seat, the back light and the front light, one
// after another. Each part waits under "hand2" until it is dragged onto its place; it slides in,
// the celebration plays and the empty lifter leaves. Then the tyre carousel rolls in: one tap
// picks a set (a press let go anywhere counts; a hand taps along the choices meanwhile), the others roll away, and the
// two wheels are dragged onto the car, each greeted by the celebration; 2.5 s after the second, the front-parts
// station.
//
// The lifter parts (body_parts_station.cpp) and the tyre choices (tyre_fitting.cpp) are families:
// one body per step over a table of what differs, each member registered under its own name.

#include <cstddef>

#include "engine/behaviour.hpp"

namespace stations {

class Scene_02 : public engine::Script<Scene_02> {
public:
    static constexpr std::string_view kType = "Scene_02";
    static constexpr bool kOnePerScene = true;
    static const engine::Methods<Scene_02>& methods();

    void start() override;
    void celebrations();

private:
    static void addLifterPartMethods(engine::Methods<Scene_02>& table);
    static void addTyreMethods(engine::Methods<Scene_02>& table);

    void removeHook();
    void hand2_indication6();

    // One lifter part, by its row of the family table.
    template <std::size_t Part>
    void showLifter();
    template <std::size_t Part>
    void indicatePart();
    template <std::size_t Part>
    void partAction();
    template <std::size_t Part>
    void removeLifter();

    engine::Routine showTyres();
    engine::Routine pointAtChoices();
    void stopPointingAtChoices();
    // One tyre choice, by its row of the family table.
    template <std::size_t Choice>
    void chooseTyre();
    template <std::size_t Choice>
    void firstWheelAction();
    template <std::size_t Choice>
    engine::Routine firstWheelLanded();
    template <std::size_t Choice>
    void secondWheelAction();
    template <std::size_t Choice>
    engine::Routine secondWheelLanded();
    void next();
};

}  // namespace stations

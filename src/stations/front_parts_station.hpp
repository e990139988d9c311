#pragma once
// The front-parts station (scene 4). Lifters bring the front screen, the fan grill and the bumper
// grill one after the other; each is dragged onto the car, snaps into place, and its lifter leaves.
// Then road lifters drive in the engine, the battery and the generator: a tap on the part sends a
// crane, which hangs it on its grip, carries it over the car and lowers it into the engine bay.
// Last comes the bonnet, whose snap ends the station and, 2.6 s later, loads the welding station.
//
// Both families are written once over a table (front_parts_station.cpp, road_lifter_parts.cpp);
// every step keeps its own name, since tween completions, drops and taps call it by name.

#include "engine/behaviour.hpp"

namespace stations {

struct LifterPart;
struct RoadLifterPart;

class Scene_03 : public engine::Script<Scene_03> {
public:
    static constexpr std::string_view kType = "Scene_03";
    static constexpr bool kOnePerScene = true;
    static const engine::Methods<Scene_03>& methods();

    void start() override;

    // Called by the drag behaviour when a part reaches its drop target.
    void frontScreenAction();
    void fanGrillAction();
    void bumperGrillAction();
    void bonutAction();
    void celebrations();

private:
    void showLifterFrontScreen();
    void showLifterFanGrill();
    void showLifterBumperGrill();
    void showLifterBonut();
    void hand2_indication1();
    void hand2_indication2();
    void hand2_indication3();
    void hand2_indication4();
    void removeLifterFrontScreen();
    void removeLifterFanGrill();
    void removeLifterBumperGrill();
    engine::Routine bonut();
    void next();

    void showLifter(const LifterPart& member);
    void offerPart(const LifterPart& member);
    void snapPart(const LifterPart& member);
    void removeLifter(const LifterPart& member);

    // The road-lifter parts (road_lifter_parts.cpp).
    void showRoadLifterEngine();
    void showRoadLifterBattery();
    void showRoadLifterGenerator();
    void hand8_indication();
    void hand5_indication();
    void hand7_indication();
    void engineAction();
    void batteryAction();
    void generatorAction();
    engine::Routine placeEngine();
    engine::Routine placeBattery();
    engine::Routine placeGenerator();

    void showRoadLifter(const RoadLifterPart& member);
    void offerRoadLifterPart(const RoadLifterPart& member);
    void sendCrane(const RoadLifterPart& member);
    engine::Routine lowerIn(RoadLifterPart member);
};

}  // namespace stations

#pragma once
// The frame station (scene 2): the lifter brings the raw material, which drops into the
// body-making machine; the meter drops in and the button lights up. One tap runs the machine for
// six seconds, then the lifter takes the finished frame on its grip and carries it away; the
// celebration follows, and 2.5 s later the body-parts station.

#include "engine/behaviour.hpp"

namespace stations {

class Scene_01 : public engine::Script<Scene_01> {
public:
    static constexpr std::string_view kType = "Scene_01";
    static constexpr bool kOnePerScene = true;
    static const engine::Methods<Scene_01>& methods();

    void start() override;
    void celebrations();

private:
    void dropMaterial();
    void showMeter();
    void showIndication();
    void buttonAction();
    void moveFrame();
    void attachFrame();
    void rotateLifter();
    void moveLifter();
    void next();
    void stopSlidingSound();
};

}  // namespace stations

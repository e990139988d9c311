#pragma once
// The welding station (scene 5), a show without input: the first welding machine rolls in and
// lowers its torch onto the car, sparks fly for four seconds and a celebration plays; the torch
// swings away, the second machine rolls in from the other side and welds for four seconds, a
// second celebration plays, and 2.5 s later the paint shop loads, 20 s after the start.

#include "engine/behaviour.hpp"

namespace stations {

class Scene_04 : public engine::Script<Scene_04> {
public:
    static constexpr std::string_view kType = "Scene_04";
    static constexpr bool kOnePerScene = true;
    static const engine::Methods<Scene_04>& methods();

    void start() override;
    void celebrations();

private:
    engine::Routine startweld();
    void next();
};

}  // namespace stations

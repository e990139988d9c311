#pragma once
// Shows the tyre choice fitted in the body-parts station on a wheel of the car in a later scene:
// as it is created, its object's sprite becomes that choice's wheel, "wheel1" to "wheel5", the
// names the choices' own wheels have. Before any choice is taken the scene's sprite stays.

#include <string_view>

#include "engine/behaviour.hpp"

namespace flow {

class ChosenWheel : public engine::Script<ChosenWheel> {
public:
    static constexpr std::string_view kType = "ChosenWheel";
    static const engine::Methods<ChosenWheel>& methods();

    void awake() override;
};

}  // namespace flow

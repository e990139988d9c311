/*
 * The tyre choice is read a single time, in awake, so a wheel already created does not follow a
 * later choice.
 */
#include "flow/chosen_wheel.hpp"

#include <string>

#include "engine/game_object.hpp"
#include "flow/game_manager.hpp"

namespace flow {

const engine::Methods<ChosenWheel>& ChosenWheel::methods() {
    static const engine::Methods<ChosenWheel> none;
    return none;
}

void ChosenWheel::awake() {
    const int tyre = GameManager::Instance().tyre;
    if (tyre > 0) object().setSprite("wheel" + std::to_string(tyre));
}

}  // namespace flow

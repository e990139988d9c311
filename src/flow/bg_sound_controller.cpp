/*
 * Keeps one instance across scene loads: awake claims the static pointer or destroys the
 * newcomer's object.
 */
#include "flow/bg_sound_controller.hpp"

#include "engine/engine.hpp"

namespace flow {

BgSoundController* BgSoundController::instance_ = nullptr;

const engine::Methods<BgSoundController>& BgSoundController::methods() {
    static const engine::Methods<BgSoundController> none;
    return none;
}

void BgSoundController::awake() {
    if (instance_ && instance_ != this) {
        engine().destroy(object());
        return;
    }
    instance_ = this;
    engine().keepAcrossLoads(object());
}

void BgSoundController::onDestroy() {
    // A rejected copy must not clear the pointer to the surviving instance.
    if (instance_ == this) instance_ = nullptr;
}

}  // namespace flow

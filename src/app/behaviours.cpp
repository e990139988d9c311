/*
 * Fills the registry that Game puts in the engine's configuration: the two ad behaviours are added
 * here by type, and each other group adds its own through its registerBehaviours.
 */
#include "app/behaviours.hpp"

#include "ads/admob_native.hpp"
#include "ads/google_admob_controller.hpp"
#include "drag/register.hpp"
#include "effects/register.hpp"
#include "flow/register.hpp"
#include "stations/register.hpp"

namespace app {

void registerGameBehaviours(engine::BehaviourRegistry& registry) {
    registry.add<ads::GoogleAdMobController>();
    registry.add<ads::AdmobNative>();
    flow::registerBehaviours(registry);
    effects::registerBehaviours(registry);
    drag::registerBehaviours(registry);
    stations::registerBehaviours(registry);
}

}  // namespace app

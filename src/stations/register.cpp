/*
 * Adds the script classes of the menu, the stations and the delivery scene to the engine's
 * behaviour registry, in one place.
 */
#include "stations/register.hpp"

#include "engine/behaviour_registry.hpp"
#include "stations/body_parts_station.hpp"
#include "stations/delivery_scene.hpp"
#include "stations/frame_station.hpp"
#include "stations/front_parts_station.hpp"
#include "stations/main_menu.hpp"
#include "stations/paint_shop.hpp"
#include "stations/welding_station.hpp"

namespace stations {

// A new station needs its line here as well as its header above.
void registerBehaviours(engine::BehaviourRegistry& registry) {
    registry.add<MainMenu>();
    registry.add<Scene_01>();
    registry.add<Scene_02>();
    registry.add<Scene_03>();
    registry.add<Scene_04>();
    registry.add<Paint>();
    registry.add<LastScene>();
}

}  // namespace stations

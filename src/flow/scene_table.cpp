/*
 * Keeps the scene flow as compile-time data and hands out spans over it, which stay valid for the
 * whole run. A scene's row must sit at the position of its index, because leftFor looks it up by
 * position.
 */
#include "flow/scene_table.hpp"

namespace flow::scenes {
namespace {

constexpr std::array<int, 1> kToLoading{kLoading}, kToFrameStation{kFrameStation}, kToBodyParts{kBodyParts},
    kToFrontParts{kFrontParts}, kToWelding{kWelding}, kToPaintShop{kPaintShop}, kToDelivery{kDelivery};
constexpr std::array<int, 2> kFromDelivery{kMainMenu, kFrameStation};  // home, or build another car

constexpr std::array<Scene, kCount> kTable{{
    {kMainMenu, "main_menu.json", kToLoading},
    {kLoading, "loading.json", kToFrameStation},
    {kFrameStation, "frame_station.json", kToBodyParts},
    {kBodyParts, "body_parts.json", kToFrontParts},
    {kFrontParts, "front_parts.json", kToWelding},
    {kWelding, "welding.json", kToPaintShop},
    {kPaintShop, "paint_shop.json", kToDelivery},
    {kDelivery, "delivery.json", kFromDelivery},
}};

}  // namespace

std::span<const Scene> table() { return kTable; }

std::span<const int> leftFor(int index) {
    // Index 7 gives the main menu and the frame station; -1 and 8 are both outside the table and
    // give an empty span.
    if (index < 0 || index >= kCount) return {};
    return kTable[static_cast<std::size_t>(index)].leftFor;
}

}  // namespace flow::scenes

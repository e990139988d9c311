/*
 * Answers two lookups by scene index from constant tables: the scenes that may follow and the
 * sprites whose art may change. The spans returned point into those tables, so callers may keep
 * them.
 */
#include "app/art_ahead.hpp"

#include <array>
#include <string_view>

namespace app {
namespace {

constexpr int kMainMenu = 0, kFrameStation = 2, kPaintShop = 6, kDelivery = 7;
constexpr std::array<int, 2> kFromDelivery{kMainMenu, kFrameStation};
// The position is the scene, so scene 3 gives 4; the delivery scene branches and has its own
// table.
constexpr std::array<int, kDelivery> kNext{1, 2, 3, 4, 5, 6, 7};

constexpr std::array<std::string_view, 6> kPaintedCars{"red_car_03", "green_car_03", "pipe_03",
                                                       "black002",   "blue4",        "pink0"};
constexpr std::array<frontend::SpriteSwaps, 1> kPaintShopSwaps{{{"car", kPaintedCars}}};

}  // namespace

std::span<const int> scenesAfter(int scene) {
    if (scene == kDelivery) return kFromDelivery;
    if (scene < 0 || scene >= kDelivery) return {};
    return {&kNext[static_cast<std::size_t>(scene)], 1};
}

std::span<const frontend::SpriteSwaps> spriteSwaps(int scene) {
    if (scene == kPaintShop) return kPaintShopSwaps;
    return {};
}

}  // namespace app

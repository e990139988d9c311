/*
 * Looks up by scene index which scenes can follow and which sprites change their art.
 */
#include "app/art_ahead.hpp"

#include <array>

#include "flow/scene_table.hpp"

namespace app {
namespace {

// Static storage keeps the span returned below valid.
constexpr std::array<frontend::SpriteSwaps, 1> kPaintShopSwaps{{{"car", flow::scenes::kPaintedCars}}};

}  // namespace

std::span<const int> scenesAfter(int scene) { return flow::scenes::leftFor(scene); }

std::span<const frontend::SpriteSwaps> spriteSwaps(int scene) {
    if (scene == flow::scenes::kPaintShop) return kPaintShopSwaps;
    return {};
}

}  // namespace app

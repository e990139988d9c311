#pragma once
// The game's scenes as the code knows them: each one's build index (its place in
// content/scenes/scenes.json), its file, and the scenes it is left for; and the painted cars the
// paint shop swaps in. Stations load their next scene, and the drags, the autoplay and the art
// made ahead find theirs, by these names; a test holds the table against scenes.json.

#include <array>
#include <span>
#include <string_view>

namespace flow::scenes {

inline constexpr int kMainMenu = 0, kLoading = 1, kFrameStation = 2, kBodyParts = 3, kFrontParts = 4, kWelding = 5,
                     kPaintShop = 6, kDelivery = 7, kCount = 8;

struct Scene {
    int index;
    std::string_view file;         // in the scenes folder
    std::span<const int> leftFor;  // the scenes its steps load, in the order they are offered
};

// Every scene, by index.
std::span<const Scene> table();
// The scenes `index` is left for; none for an index the table lacks.
std::span<const int> leftFor(int index);

// The painted car's sprite for each colour, in the paint shop's order (red, yellow, purple,
// black, blue, pink): the names of the car's collection, so the yellow car is "green_car_03".
inline constexpr std::array<std::string_view, 6> kPaintedCars{"red_car_03", "green_car_03", "pipe_03",
                                                              "black002",   "blue4",        "pink0"};

}  // namespace flow::scenes

#pragma once
// The binding table: the one place that ties a draggable part, by scene and name, to its drop
// target, its target hint and the station action that fits it. Used by Drag and by the autoplay.

#include <span>
#include <string_view>

namespace drag {

// One row. An empty `targetHint` means the part switches no hints (the wheels); an empty
// `dropTarget` means nothing accepts the part (the mirror), so it has no controller and no action.
struct Binding {
    int scene;
    std::string_view part;
    std::string_view targetHint;
    std::string_view dropTarget;
    std::string_view controllerObject;
    std::string_view action;
};

// The pick-up hint of every row that has a target hint.
inline constexpr std::string_view kPickUpHint = "hand2";

// The row of `part` in scene `scene`, or nullptr when the part has none there.
const Binding* findBinding(int scene, std::string_view part);

// The drop targets of `scene`, in the order a drag step tests them; empty for other scenes.
std::span<const std::string_view> dropTargets(int scene);

}  // namespace drag

/*
 * Holds the fixed tables behind dragging and answers two lookups on them by linear search. For a
 * pressed part, Drag asks findBinding for the row with its hint, target and action; on every drag
 * step it walks dropTargets and drops the part when the target it is inside is the one in its row.
 * The tables are constexpr, so the pointers and spans handed out stay valid for the whole run.
 */
#include "drag/bindings.hpp"

#include <array>

namespace drag {
namespace {

// A scene and part pair occurs once, since findBinding stops at the first match. Example:
// "tyre3_2" in scene 3 fits "rectTyre2" and calls "tyre3_action2" on "Scene_02".
constexpr std::array kBindings{
    // Scene 3, the body-parts station: the lifter parts, then first and second wheels.
    Binding{3, "door", "hand1", "rectDoor", "Scene_02", "doorAction"},
    Binding{3, "sidePart", "hand3", "rectDoorGlass", "Scene_02", "sidePartAction"},
    Binding{3, "seat", "hand4", "rectBackScreen", "Scene_02", "seatAction"},
    Binding{3, "backLight", "hand5", "rectBackLight", "Scene_02", "backLightAction"},
    Binding{3, "frontLight", "hand6", "rectFrontLight", "Scene_02", "frontLightAction"},
    Binding{3, "mirror", "hand7", "", "", ""},
    Binding{3, "tyre1_1", "", "rectTyre1", "Scene_02", "tyre1_action"},
    Binding{3, "tyre2_1", "", "rectTyre1", "Scene_02", "tyre2_action"},
    Binding{3, "tyre3_1", "", "rectTyre1", "Scene_02", "tyre3_action"},
    Binding{3, "tyre4_1", "", "rectTyre1", "Scene_02", "tyre4_action"},
    Binding{3, "tyre5_1", "", "rectTyre1", "Scene_02", "tyre5_action"},
    Binding{3, "tyre1_2", "", "rectTyre2", "Scene_02", "tyre1_action2"},
    Binding{3, "tyre2_2", "", "rectTyre2", "Scene_02", "tyre2_action2"},
    Binding{3, "tyre3_2", "", "rectTyre2", "Scene_02", "tyre3_action2"},
    Binding{3, "tyre4_2", "", "rectTyre2", "Scene_02", "tyre4_action2"},
    Binding{3, "tyre5_2", "", "rectTyre2", "Scene_02", "tyre5_action2"},
    // Scene 4, the front-parts station.
    Binding{4, "frontScreen", "hand1", "rectFrontScreen", "Scene_03", "frontScreenAction"},
    Binding{4, "fanGrill", "hand3", "rectFanGrill", "Scene_03", "fanGrillAction"},
    Binding{4, "bumperGrill", "hand4", "rectBumperGrill", "Scene_03", "bumperGrillAction"},
    Binding{4, "bonut", "hand6", "rectBonut", "Scene_03", "bonutAction"},
};

// A target that a row names must be listed here too, or no drag step tests it. The size must match
// the names: spare places would be empty names, which Drag would look up as objects.
constexpr std::array<std::string_view, 7> kScene3Targets{
    "rectDoor", "rectDoorGlass", "rectBackScreen", "rectBackLight", "rectFrontLight", "rectTyre1", "rectTyre2"};
constexpr std::array<std::string_view, 4> kScene4Targets{"rectFrontScreen", "rectFanGrill", "rectBumperGrill",
                                                         "rectBonut"};

struct SceneTargets {
    int scene;
    std::span<const std::string_view> order;
};

constexpr std::array kTargetOrder{SceneTargets{3, kScene3Targets}, SceneTargets{4, kScene4Targets}};

}  // namespace

const Binding* findBinding(int scene, std::string_view part) {
    for (const Binding& row : kBindings)
        if (row.scene == scene && row.part == part) return &row;
    return nullptr;
}

std::span<const std::string_view> dropTargets(int scene) {
    for (const SceneTargets& entry : kTargetOrder)
        if (entry.scene == scene) return entry.order;
    // With an empty span the drag loop runs no test, so a part can be moved but not dropped.
    return {};
}

}  // namespace drag

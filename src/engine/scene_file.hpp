#pragma once
// Scene files: one JSON file per scene (format in docs/scenes.md), and the scene table that
// lists them by build index. Loading checks everything it can; a fault is a SceneError.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/camera.hpp"
#include "engine/components.hpp"
#include "engine/vec.hpp"

namespace engine {

class BehaviourRegistry;
class SpriteCollections;

struct BehaviourData {
    std::string type;
    nlohmann::json settings = nlohmann::json::object();
    std::string path;  // JSON path of the entry, for errors
};

struct ObjectData : Components {
    std::string name;
    std::string path;
    Vec3 position, rotation, scale{1, 1, 1};
    bool active = true;
    std::vector<BehaviourData> behaviours;
    std::vector<ObjectData> children;
};

struct SceneData {
    std::string file;
    Camera camera;
    Colour background{0.55f, 0.8f, 0.95f, 1};
    std::vector<ObjectData> objects;
};

inline constexpr int kMaxNesting = 16;

SceneData parseScene(const std::string& file, const std::string& text, const BehaviourRegistry& registry,
                     const SpriteCollections* collections);
SceneData loadSceneFile(const std::string& path, const BehaviourRegistry& registry,
                        const SpriteCollections* collections);

// scenes.json: {"scenes": ["main_menu.json", ...]}, file names relative to its folder.
std::vector<std::string> loadSceneTable(const std::string& folder);

}  // namespace engine

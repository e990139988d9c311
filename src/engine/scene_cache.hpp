#pragma once
// Scene files as last read. Every read goes to the disk, so an edited file (F5) is always seen;
// only a file whose text is the same as last time is not parsed and checked again.

#include <string>
#include <unordered_map>

#include "engine/scene_file.hpp"

namespace engine {

class SceneCache {
public:
    // As loadSceneFile; throws SceneError for a bad file, which is not kept.
    SceneData load(const std::string& path, const BehaviourRegistry& registry, const SpriteCollections* collections);
    // As load, for a file only checked now: the scene is kept for its load but not copied out.
    void check(const std::string& path, const BehaviourRegistry& registry, const SpriteCollections* collections);

private:
    const SceneData& read(const std::string& path, const BehaviourRegistry& registry,
                          const SpriteCollections* collections);

    struct Entry {
        std::string text;
        SceneData scene;
    };
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace engine

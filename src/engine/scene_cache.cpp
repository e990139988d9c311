/*
 * load() copies the scene out and check() drops it; both go through read(), which compares the
 * whole file text with the kept one.
 */
#include "engine/scene_cache.hpp"

#include "engine/json_text.hpp"

namespace engine {

SceneData SceneCache::load(const std::string& path, const BehaviourRegistry& registry,
                           const SpriteCollections* collections) {
    return read(path, registry, collections);
}

void SceneCache::check(const std::string& path, const BehaviourRegistry& registry,
                       const SpriteCollections* collections) {
    read(path, registry, collections);
}

const SceneData& SceneCache::read(const std::string& path, const BehaviourRegistry& registry,
                                  const SpriteCollections* collections) {
    std::string text = readFileText(path);
    if (auto it = entries_.find(path); it != entries_.end() && it->second.text == text) return it->second.scene;
    SceneData scene = parseScene(path, text, registry, collections);
    // Parsing has finished by now, so a throw leaves the older entry as it was. The reference
    // returned lasts until the entry is next assigned.
    return entries_.insert_or_assign(path, Entry{std::move(text), std::move(scene)}).first->second.scene;
}

}  // namespace engine

/*
 * Turns a two-level JSON object into a map of collections, each mapping sprite names to art paths,
 * and answers lookups from it. Loading fills a local instance through add and returns it only once
 * each entry has passed its checks, so a fault never yields a half-filled result. Lookups use
 * find, so asking for an unknown name creates no entry.
 */
#include "engine/sprite_collections.hpp"

#include "engine/content_path.hpp"
#include "engine/json_text.hpp"
#include "engine/scene_error.hpp"

namespace engine {

SpriteCollections SpriteCollections::load(const std::string& path) {
    const nlohmann::json json = parseJsonText(path, readFileText(path));
    if (!json.is_object()) throw SceneError(path, "", "expected a JSON object of collections");
    SpriteCollections collections;
    for (const auto& [name, set] : json.items()) {
        if (!set.is_object()) throw SceneError(path, "/" + name, "expected an object of sprite names");
        // An empty set adds nothing, so its collection then looks the same as an unknown one.
        for (const auto& [sprite, art] : set.items()) {
            const std::string at = "/" + name + "/" + sprite;
            if (!art.is_string()) throw SceneError(path, at, "expected an SVG path");
            if (!insideContent(art.get<std::string>()))
                throw SceneError(path, at, "expected a path inside the content folder");
            collections.add(name, sprite, art.get<std::string>());
        }
    }
    return collections;
}

bool SpriteCollections::contains(const std::string& collection, const std::string& sprite) const {
    auto it = sets_.find(collection);
    return it != sets_.end() && it->second.count(sprite) != 0;
}

// Gives a reference into the map, or to one empty string, static so that it outlives the call.
const std::string& SpriteCollections::art(const std::string& collection, const std::string& sprite) const {
    static const std::string none;
    auto it = sets_.find(collection);
    if (it == sets_.end()) return none;
    auto s = it->second.find(sprite);
    return s == it->second.end() ? none : s->second;
}

const std::map<std::string, std::string>& SpriteCollections::sprites(const std::string& collection) const {
    static const std::map<std::string, std::string> none;
    auto it = sets_.find(collection);
    return it == sets_.end() ? none : it->second;
}

}  // namespace engine

#include "engine/sprite_collections.hpp"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/scene_error.hpp"

namespace engine {

SpriteCollections SpriteCollections::load(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw SceneError(path, "", "cannot open the file");
    std::stringstream text;
    text << in.rdbuf();
    const auto json = nlohmann::json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) throw SceneError(path, "", "not a JSON object");
    SpriteCollections collections;
    for (const auto& [name, set] : json.items()) {
        if (!set.is_object()) throw SceneError(path, "/" + name, "expected an object of sprite names");
        for (const auto& [sprite, art] : set.items()) {
            if (!art.is_string()) throw SceneError(path, "/" + name + "/" + sprite, "expected an SVG path");
            collections.add(name, sprite, art.get<std::string>());
        }
    }
    return collections;
}

bool SpriteCollections::contains(const std::string& collection, const std::string& sprite) const {
    auto it = sets_.find(collection);
    return it != sets_.end() && it->second.count(sprite) != 0;
}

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

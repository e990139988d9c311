#pragma once
// Named sets of sprites (content/art/collections.json): a sprite swaps by name within its own
// collection, and each name maps to an SVG file under content/art.

#include <map>
#include <string>

namespace engine {

class SpriteCollections {
public:
    // {"collection": {"sprite": "folder/file.svg", ...}, ...}; throws SceneError on a bad file.
    static SpriteCollections load(const std::string& path);

    void add(const std::string& collection, const std::string& sprite, const std::string& art) {
        sets_[collection][sprite] = art;
    }
    bool contains(const std::string& collection, const std::string& sprite) const;
    // The SVG path relative to the art folder, or empty.
    const std::string& art(const std::string& collection, const std::string& sprite) const;
    // Every sprite of the collection with its art; empty for an unknown collection.
    const std::map<std::string, std::string>& sprites(const std::string& collection) const;

private:
    std::map<std::string, std::map<std::string, std::string>> sets_;
};

}  // namespace engine

/*
 * Walks the loaded scene's objects and their children, and reports a fault for each sprite, sound
 * or image file that is missing or leads outside the content folder.
 */
#include "app/asset_check.hpp"

#include <filesystem>

#include "engine/content_path.hpp"
#include "engine/engine.hpp"

namespace app {
namespace {

// An image names its art as the front end reads it: "ads/panel" is ads/panel.svg.
std::string imageArt(const std::string& texture) {
    const auto slash = texture.find_last_of('/');
    const auto dot = texture.find_last_of('.');
    // A dot counts only after the last slash: "ads.v2/panel" still gets .svg, while
    // "ads/panel.png" stays as it is.
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return hasExtension ? texture : texture + ".svg";
}

void checkObject(engine::Engine& engine, const std::string& content, const engine::ObjectData& object) {
    auto need = [&](const std::string& what, const std::string& path) {
        const std::string where = "object '" + object.name + "' (" + object.path + "): " + what + " " + path;
        // Only a file that exists is tested for leading outside, so a path gets at most one fault
        // here.
        if (!std::filesystem::is_regular_file(path))
            engine.fault(where + " is missing");
        else if (std::string outside = engine::leadsOutside(content, path); !outside.empty())
            engine.fault(where + " " + outside);
    };
    if (object.sprite && !object.sprite->collection.empty()) {
        const auto& sprites = engine.collections().sprites(object.sprite->collection);
        // Checks the whole collection, not just the sprite shown first, since a step may swap in
        // another.
        for (const auto& [name, art] : sprites) need("art of sprite '" + name + "'", content + "/art/" + art);
    }
    if (object.sound && !object.sound->clip.empty()) need("sound", content + "/sounds/" + object.sound->clip + ".wav");
    if (object.image && !object.image->texture.empty())
        need("image", content + "/art/" + imageArt(object.image->texture));
    for (const auto& child : object.children) checkObject(engine, content, child);
}

}  // namespace

void checkSceneAssets(engine::Engine& engine, const std::string& content) {
    for (const auto& object : engine.sceneData().objects) checkObject(engine, content, object);
}

}  // namespace app

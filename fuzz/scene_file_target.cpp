#include <fstream>

#include "app/behaviours.hpp"
#include "engine/behaviour_registry.hpp"
#include "engine/scene_error.hpp"
#include "engine/scene_file.hpp"
#include "engine/sprite_collections.hpp"
#include "headless_play.hpp"
#include "targets.hpp"

namespace fuzz {
namespace {

constexpr double kPlaySeconds = 1;

// What the game checks a scene against: its behaviour types and its sprite collections.
struct Checker {
    Checker() { app::registerGameBehaviours(registry); }

    engine::BehaviourRegistry registry;
    engine::SpriteCollections collections =
        engine::SpriteCollections::load(std::string(TL_CONTENT_DIR) + "/art/collections.json");
};

// The file as the game's only scene: its controller starts, its ads load, its effects run.
void play(const std::string& text) {
    static const std::filesystem::path folder = [] {
        std::filesystem::path scenes = scratchFolder() / "scenes";
        std::filesystem::create_directories(scenes);
        std::ofstream(scenes / "scenes.json") << R"({"scenes": [")" << kSceneFileName << "\"]}\n";
        return scenes;
    }();
    std::ofstream(folder / kSceneFileName, std::ios::binary | std::ios::trunc) << text;
    app::Options options;
    options.scenes = folder.string();
    options.seconds = kPlaySeconds;
    playHeadless(options);
}

}  // namespace

Outcome sceneFile(std::string_view bytes) {
    static const Checker checker;
    const std::string text(bytes);
    try {
        engine::parseScene(std::string(kSceneFileName), text, checker.registry, &checker.collections);
    } catch (const engine::SceneError& e) {
        return {false, e.what()};
    }
    play(text);
    return {true, {}};
}

}  // namespace fuzz

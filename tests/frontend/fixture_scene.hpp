/*
 * Gives the frontend tests a booted engine over the fixture content. fixtureConfig() sets the
 * scenes folder and registers the art, FixtureScene boots an engine with it, and sprite() adds
 * objects showing that art by name.
 */
#pragma once
// A blank fixture scene (background #204060, default camera: 10 units tall, 16:9) with
// sprites of the fixture art added in code.

#include <string>

#include "engine/engine.hpp"

namespace frontend_test {

inline const std::string kFixtures = TL_FRONTEND_FIXTURES;
// Must stay below kFixtures, which it is built from at start-up.
inline const std::string kFixtureContent = kFixtures + "/content";
inline constexpr std::uint32_t kBackground = 0xff204060;

inline engine::EngineConfig fixtureConfig() {
    engine::EngineConfig config;
    config.scenesFolder = kFixtures + "/scenes";
    for (const char* name : {"red", "blue", "faint_green", "top_half", "wide", "broken"})
        config.collections.add("fixture", name, std::string(name) + ".svg");
    config.collections.add("fixture", "missing", "no_such_file.svg");
    return config;
}

struct FixtureScene {
    engine::Engine engine{fixtureConfig()};
    FixtureScene() { engine.boot(); }

    // The art is looked up in the "fixture" collection, so it should be a name registered in
    // fixtureConfig(). The engine keeps the object; the caller gets a reference to adjust it
    // further.
    engine::GameObject& sprite(const std::string& objectName, const std::string& art, engine::Vec3 position,
                               engine::Vec2 size = {1, 1}, int order = 0) {
        engine::GameObject& o = engine.createObject(objectName);
        o.setLocalPosition(position);
        engine::Sprite s;
        s.collection = "fixture";
        s.name = art;
        s.size = size;
        s.order = order;
        o.sprite = s;
        return o;
    }
};

}  // namespace frontend_test

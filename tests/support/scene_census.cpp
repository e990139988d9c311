/*
 * Counts the scene's objects from its data, children included, but replaces the data's entries for
 * the two controller types with the persistent objects the engine really holds.
 */
#include "support/scene_census.hpp"

#include <vector>

#include "engine/engine.hpp"

namespace testsupport {
namespace {

std::size_t countObjects(const std::vector<engine::ObjectData>& objects) {
    std::size_t n = objects.size();
    for (const auto& o : objects) n += countObjects(o.children);
    return n;
}

}  // namespace

std::size_t ownObjectCount(const engine::Engine& engine) {
    std::size_t kept = 0;
    for (const auto& o : engine.objects()) kept += o->persistent() ? 1 : 0;
    std::size_t copies = 0;
    // Only top-level objects are searched for the controllers, while countObjects() also descends
    // into children.
    for (const auto& data : engine.sceneData().objects)
        for (const auto& b : data.behaviours)
            copies += b.type == "GoogleAdMobController" || b.type == "BgSoundController";
    return countObjects(engine.sceneData().objects) - copies + kept;
}

}  // namespace testsupport

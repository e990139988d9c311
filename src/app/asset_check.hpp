#pragma once
// Strict mode's look at a scene's assets: the art of every sprite the scene can show (its whole
// collection, for the swaps), its sounds and its images. Headless runs draw nothing, so without this
// a missing file would only be noticed by the window's placeholder warning.

#include <string>

namespace engine {
class Engine;
}

namespace app {

// Calls engine.fault (which stops a strict run) for the first asset of the loaded scene that is
// missing from `content` or that a link leads out of it.
void checkSceneAssets(engine::Engine& engine, const std::string& content);

}  // namespace app

#pragma once
// What the debug overlay draws between the parts that can be dragged now and their drop targets.

#include <vector>

#include "frontend/debug_overlay.hpp"

namespace app {

// A link for each part that carries a live Drag and whose binding names a target in the scene.
void dropLinks(const engine::Engine& engine, std::vector<frontend::DropLink>& links);

}  // namespace app

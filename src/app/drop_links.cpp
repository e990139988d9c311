/*
 * Walks the engine's objects and pairs each live draggable part with its binding's drop target,
 * giving the overlay a position and the target's bounds.
 */
#include "app/drop_links.hpp"

#include <algorithm>

#include "drag/bindings.hpp"
#include "drag/drag.hpp"

namespace app {
namespace {

bool draggable(const engine::GameObject& part) {
    return std::any_of(part.behaviours().begin(), part.behaviours().end(),
                       [](const auto& b) { return b->typeName() == drag::Drag::kType && !b->removed(); });
}

}  // namespace

// Links are appended and earlier ones kept, so clearing the list is up to the caller.
void dropLinks(const engine::Engine& engine, std::vector<frontend::DropLink>& links) {
    for (const auto& part : engine.objects()) {
        if (part->dying() || !draggable(*part)) continue;
        const drag::Binding* row = drag::findBinding(engine.sceneIndex(), part->name());
        if (!row || row->dropTarget.empty()) continue;
        // A target named in the binding but absent from the scene gives no link.
        if (const engine::GameObject* target = engine.tryFind(row->dropTarget))
            links.push_back({part->position(), target->rendererBounds()});
    }
}

}  // namespace app

// Draw order: sprite order first, then depth, then creation.

#include <algorithm>

#include "engine/engine.hpp"

namespace engine {
namespace {

bool keyDrawsBefore(int oa, float za, ObjectId ia, int ob, float zb, ObjectId ib) {
    if (oa != ob) return oa < ob;
    if (za != zb) return za > zb;  // the camera looks along +z: smaller depth is nearer
    return ia < ib;
}

}  // namespace

bool Engine::drawsBefore(const GameObject& a, const GameObject& b) {
    return keyDrawsBefore(a.sprite ? a.sprite->order : 0, a.position().z, a.id(), b.sprite ? b.sprite->order : 0,
                          b.position().z, b.id());
}

void Engine::sortForDrawing(std::vector<const GameObject*>& objects) const {
    drawKeys_.clear();
    for (const GameObject* o : objects)
        drawKeys_.push_back({o->sprite ? o->sprite->order : 0, o->position().z, o->id(), o});
    std::sort(drawKeys_.begin(), drawKeys_.end(), [](const DrawKey& a, const DrawKey& b) {
        return keyDrawsBefore(a.order, a.z, a.id, b.order, b.z, b.id);
    });
    for (std::size_t i = 0; i < objects.size(); ++i) objects[i] = drawKeys_[i].object;
}

}  // namespace engine

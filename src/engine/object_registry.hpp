#pragma once
// The objects of the scene in creation order with their behaviours, found by name and by id, and
// the queue of what leaves at the end of the frame. Leaving takes three steps, which the engine
// runs in turn: the behaviours that leave (their destruction hooks are the engine's to run, and
// may create objects or add behaviours), unlinking the objects left with none, and erasing them.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/behaviour.hpp"
#include "engine/game_object.hpp"

namespace engine {

class Engine;

class ObjectRegistry {
public:
    const std::vector<std::unique_ptr<GameObject>>& all() const { return objects_; }
    // The first object of that name in creation order; a destroyed one stays until the frame ends.
    GameObject* find(std::string_view name) const;
    GameObject* find(ObjectId id) const;
    Behaviour* behaviour(BehaviourId id) const;
    // Changes whenever an object or a behaviour comes or goes.
    std::uint64_t compositionVersion() const { return composition_; }
    ObjectId nextId() const { return nextObjectId_; }

    GameObject& create(Engine& engine, std::string name, GameObject* parent);
    Behaviour& attach(GameObject& object, std::unique_ptr<Behaviour> behaviour);

    // Queued for the end of the frame.
    void destroy(GameObject& object);
    void remove(Behaviour& behaviour);
    bool removalsPending() const { return removalsPending_; }

    // The behaviours that leave now: those removed, and every one on an object dying itself or
    // through the parent it has now.
    std::vector<Behaviour*> leavingBehaviours();
    void forget(const Behaviour& behaviour) { behaviours_.erase(behaviour.id()); }  // its hook has run
    // Objects left dying with no behaviour, and none below them staying, are no longer found,
    // nor children of their parent; they are handed back for the engine's own tables.
    const std::vector<GameObject*>& unlinkGone();
    void eraseGone();

private:
    static bool gone(const GameObject& object);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::unordered_map<ObjectId, GameObject*> byId_;
    // The first object of each name in creation order; keys view the names.
    std::unordered_map<std::string_view, GameObject*> byName_;
    std::unordered_map<BehaviourId, Behaviour*> behaviours_;
    ObjectId nextObjectId_ = 1;
    BehaviourId nextBehaviourId_ = 1;
    std::uint64_t composition_ = 0;
    bool removalsPending_ = false;
    std::vector<GameObject*> gone_;  // unlinked in this pass, until they are erased
    bool namesLeft_ = false;         // a name lost its first object: the next of that name takes it
};

}  // namespace engine

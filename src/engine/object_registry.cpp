#include "engine/object_registry.hpp"

#include <algorithm>

namespace engine {

// Gone at the end of this pass: dying, with no behaviour left, and nothing below it staying. A
// parent destroyed by a destruction hook waits for the next pass, when its children go with it.
bool ObjectRegistry::gone(const GameObject& object) {
    return object.dying_ && object.behaviours_.empty() &&
           std::all_of(object.children_.begin(), object.children_.end(), [](const GameObject* c) { return gone(*c); });
}

GameObject* ObjectRegistry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

GameObject* ObjectRegistry::find(ObjectId id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

Behaviour* ObjectRegistry::behaviour(BehaviourId id) const {
    auto it = behaviours_.find(id);
    return it == behaviours_.end() ? nullptr : it->second;
}

GameObject& ObjectRegistry::create(Engine& engine, std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(engine, nextObjectId_++, std::move(name));
    GameObject& ref = *object;
    byId_[ref.id_] = &ref;
    byName_.try_emplace(ref.name_, &ref);
    objects_.push_back(std::move(object));
    ++composition_;
    if (parent) ref.linkParent(parent);
    return ref;
}

Behaviour& ObjectRegistry::attach(GameObject& object, std::unique_ptr<Behaviour> behaviour) {
    Behaviour& ref = *behaviour;
    ref.object_ = &object;
    ref.id_ = nextBehaviourId_++;
    behaviours_[ref.id_] = &ref;
    object.behaviours_.push_back(std::move(behaviour));
    ++composition_;
    return ref;
}

void ObjectRegistry::destroy(GameObject& object) {
    if (object.dying_) return;
    object.dying_ = true;
    removalsPending_ = true;
}

void ObjectRegistry::remove(Behaviour& behaviour) {
    behaviour.removed_ = true;
    removalsPending_ = true;
}

std::vector<Behaviour*> ObjectRegistry::leavingBehaviours() {
    removalsPending_ = false;
    ++composition_;
    // Index loops: the caller's hooks may create objects while it goes through what this hands back.
    // Children go with the parent they have now: one moved out during the frame stays.
    for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->dying_ = objects_[i]->dying();
    std::vector<Behaviour*> leaving;
    for (std::size_t i = 0; i < objects_.size(); ++i)
        for (const auto& b : objects_[i]->behaviours_)
            if (b->removed_ || objects_[i]->dying_) leaving.push_back(b.get());
    return leaving;
}

const std::vector<GameObject*>& ObjectRegistry::unlinkGone() {
    for (auto& object : objects_)
        std::erase_if(object->behaviours_, [](const std::unique_ptr<Behaviour>& b) { return b->forgotten_; });
    gone_.clear();
    for (auto& object : objects_) {
        if (!gone(*object)) {
            // A hook gave it a behaviour, or something below it stays for now: another pass.
            if (object->dying_) removalsPending_ = true;
            continue;
        }
        if (auto it = byName_.find(object->name_); it != byName_.end() && it->second == object.get()) {
            byName_.erase(it);
            namesLeft_ = true;
        }
        if (object->parent_ && !gone(*object->parent_)) std::erase(object->parent_->children_, object.get());
        byId_.erase(object->id_);
        gone_.push_back(object.get());
    }
    return gone_;
}

void ObjectRegistry::eraseGone() {
    // gone_ is in creation order, as objects_ is.
    std::size_t next = 0;
    std::erase_if(objects_, [&](const std::unique_ptr<GameObject>& o) {
        if (next == gone_.size() || gone_[next] != o.get()) return false;
        ++next;
        return true;
    });
    gone_.clear();
    if (!namesLeft_) return;
    namesLeft_ = false;
    for (const auto& object : objects_) byName_.try_emplace(object->name_, object.get());
}

}  // namespace engine

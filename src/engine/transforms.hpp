#pragma once
// The local placements of every object side by side, a slot each, so that a frame of tweens
// writes them nearly in order instead of one object's cache line after another. Objects made
// one after another get neighbouring slots; a destroyed object's slot goes to the next one made.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/vec.hpp"

namespace engine {

class GameObject;

class Transforms {
public:
    static constexpr std::uint8_t kStale = 1;  // the object's world placement must be worked out again
    static constexpr std::uint8_t kParented = 2;

    std::vector<Vec3> position, rotation, scale;
    std::vector<std::uint8_t> flags;
    std::vector<GameObject*> object;

    std::uint32_t take(GameObject& owner) {
        std::uint32_t slot = 0;
        if (free_.empty()) {
            slot = static_cast<std::uint32_t>(object.size());
            position.emplace_back(), rotation.emplace_back(), scale.emplace_back(), flags.emplace_back();
            object.emplace_back();
        } else {
            std::pop_heap(free_.begin(), free_.end(), std::greater{});
            slot = free_.back();
            free_.pop_back();
        }
        position[slot] = {}, rotation[slot] = {}, scale[slot] = {1, 1, 1};
        flags[slot] = kStale;
        object[slot] = &owner;
        return slot;
    }

    void give(std::uint32_t slot) {
        object[slot] = nullptr;
        free_.push_back(slot);
        std::push_heap(free_.begin(), free_.end(), std::greater{});
    }

private:
    std::vector<std::uint32_t> free_;  // a heap with the lowest slot on top
};

}  // namespace engine

/*
 * Maps a type's kType name to a function that makes a fresh behaviour, not yet attached to an
 * object. Adding a name twice keeps the later factory, and creating an unknown name gives null
 * instead of failing.
 */
#pragma once
// Behaviour types by name, so scene files can attach them.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/behaviour.hpp"

namespace engine {

class BehaviourRegistry {
public:
    using Factory = std::function<std::unique_ptr<Behaviour>()>;

    template <class B>
    void add() {
        factories_[std::string(B::kType)] = [] { return std::make_unique<B>(); };
    }
    std::unique_ptr<Behaviour> create(std::string_view type) const {
        auto it = factories_.find(std::string(type));
        return it == factories_.end() ? nullptr : it->second();
    }
    bool has(std::string_view type) const { return factories_.count(std::string(type)) != 0; }

private:
    std::map<std::string, Factory> factories_;
};

}  // namespace engine

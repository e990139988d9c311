#pragma once
// The way from an ad SDK's event to the main loop. The SDKs may report from any thread, while
// everything their handlers touch belongs to the main loop; so a handler is posted there and runs
// on the behaviour `self`, if that still exists by then. The ads' handlers hold a copy of this,
// never the behaviour itself.

#include <functional>
#include <utility>

#include "engine/engine.hpp"

namespace ads {

template <class B>
struct MainLoop {
    engine::Engine* loop;
    engine::BehaviourId self;

    void post(std::function<void(B&)> handler) const {
        loop->post([loop = loop, self = self, handler = std::move(handler)] {
            if (auto* behaviour = dynamic_cast<B*>(loop->behaviourById(self))) handler(*behaviour);
        });
    }
};

}  // namespace ads

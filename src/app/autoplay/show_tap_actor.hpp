#pragma once
// A child who taps whatever answers a tap, when --autoplay-choice says taps=all: once in each
// scene, a moment after it loads, each object that answers presses and is no button (the car,
// the driver, a prop) is tapped where it stands, during the shows as much as between them.

#include <optional>
#include <unordered_set>

#include "app/autoplay/actor.hpp"

namespace app::autoplay {

class ShowTapActor : public Actor {
public:
    std::optional<Gesture> act(const Context& context) override;
    void sceneChanged() override {
        tapped_.clear();
        sceneStart_.reset();
    }

private:
    std::unordered_set<engine::ObjectId> tapped_;
    std::optional<double> sceneStart_;
};

}  // namespace app::autoplay

#pragma once
// Opens the store page as a parent does, when --autoplay-choice says store=open: first a child's
// quick tap on the rate star, which must open nothing, then a press held until the gate's ring is
// full. Once on each visit to the menu.

#include <optional>

#include "app/autoplay/actor.hpp"

namespace app::autoplay {

class StoreGateActor : public Actor {
public:
    std::optional<Gesture> act(const Context& context) override;
    void sceneChanged() override { stage_ = Stage::ChildTap; }

private:
    enum class Stage { ChildTap, ParentHold, Done };
    Stage stage_ = Stage::ChildTap;
};

}  // namespace app::autoplay

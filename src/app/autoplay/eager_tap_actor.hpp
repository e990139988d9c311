#pragma once
// An impatient child: in some seeds (in all with taps=all), taps a part while it is still riding
// in, before its hint shows. Each such part gets one early tap per scene. A station whose parts
// wait for their hints ignores these taps; one that leaves them tappable too soon is caught out.

#include <optional>
#include <unordered_set>
#include <vector>

#include "app/autoplay/actor.hpp"

namespace app::autoplay {

class EagerTapActor : public Actor {
public:
    std::optional<Gesture> act(const Context& context) override;
    void sceneChanged() override;

private:
    std::optional<bool> eager_;  // decided on the first look in each scene
    std::unordered_set<engine::ObjectId> tapped_;
    struct Seen {
        engine::ObjectId button;
        engine::Vec3 point;  // as seen on the last look
    };
    std::vector<Seen> lastPoints_;  // by rising id, as the watch lists the buttons
};

}  // namespace app::autoplay

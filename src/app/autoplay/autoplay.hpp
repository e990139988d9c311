#pragma once
// The autoplay (--autoplay): a stand-in for the player. Before every frame it closes a
// full-screen ad if one is up, then watches the scene and moves the pointer as a player would:
// taps what a step waits on, drags what can be dragged, taps what a hint points at. Its choices
// come from its own generator, seeded by --seed.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/autoplay/actor.hpp"

namespace engine {
class Engine;
}

namespace app::autoplay {

// The actors in the order they are asked: the first with something to do takes the pointer.
std::vector<std::unique_ptr<Actor>> makeActors();

class Autoplay {
public:
    // `closeFullScreenAd` closes a covering ad and says whether there was one.
    Autoplay(engine::Engine& engine, std::uint64_t seed, std::function<bool()> closeFullScreenAd, Choices choices = {});
    ~Autoplay();

    // Call before every frame, also while game time stands still.
    void beforeFrame();

private:
    void newScene();

    engine::Engine& engine_;
    std::function<bool()> closeFullScreenAd_;
    engine::Random random_;
    Choices choices_;
    ButtonWatch buttons_;
    std::vector<std::unique_ptr<Actor>> actors_;
    std::optional<Gesture> gesture_;
    std::optional<std::uint64_t> readFrame_;  // the frame whose pointer state is set
    int scene_ = -1;
    engine::Vec3 pointer_;
};

}  // namespace app::autoplay

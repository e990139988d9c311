#pragma once
// One habit of the player the autoplay stands in for. Actors read the scene as it stands; none
// follows a script of times. Add a new habit as an Actor in its own file and list it in
// makeActors() (autoplay.cpp), at the place its priority calls for.

#include <optional>

#include "app/autoplay/button_watch.hpp"
#include "app/autoplay/choices.hpp"
#include "app/autoplay/gesture.hpp"
#include "engine/random.hpp"

namespace engine {
class Engine;
}

namespace app::autoplay {

struct Context {
    const engine::Engine& engine;
    const ButtonWatch& buttons;
    engine::Random& random;  // the autoplay's own, from --seed: the game's random source is left alone
    const Choices& choices;  // what --autoplay-choice fixes: no actor taps against it
};

class Actor {
public:
    virtual ~Actor() = default;
    // Asked, in the autoplay's order, on each frame the pointer is free. A gesture returned here
    // has the pointer until it ends; no actor is asked meanwhile.
    virtual std::optional<Gesture> act(const Context& context) = 0;
    // A new scene is loaded: forget what was learnt in the one before.
    virtual void sceneChanged() {}
};

// How long a player looks at something that has come alive before tapping it.
inline constexpr double kReactionSeconds = 0.5;

}  // namespace app::autoplay

#pragma once
// What the autoplay knows about the scene's buttons, kept from frame to frame: where a tap on
// each lands, whether it can be tapped now, whether a step has turned it on during this scene
// (or it was on already when the autoplay joined the scene midway), and how long it has stood still.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/game_object.hpp"

namespace engine {
class Engine;
}

namespace app::autoplay {

struct WatchedButton {
    engine::GameObject* object;   // valid until the end of the current frame
    engine::Vec3 point;           // where a tap lands: the middle of its collider, else of its sprite
    bool tappable;                // enabled, with its own shape under `point`
    bool turnedOn;                // was seen not tappable earlier in this scene
    bool onWhenJoined;            // tappable on the first look at a scene already under way
    std::uint64_t tappableSince;  // frame on which it last became tappable
    double steadySince;           // game time since which it has been tappable and standing still
};

// Where a tap on the object lands.
engine::Vec3 tapPoint(const engine::GameObject& object);
// Whether a world point is inside the view, where a finger can reach it.
bool onScreen(const engine::Engine& engine, engine::Vec3 point);

class ButtonWatch {
public:
    void update(const engine::Engine& engine);  // once per frame, before the actors look
    void reset();                               // a new scene

    const std::vector<WatchedButton>& buttons() const { return buttons_; }
    // Tappable, on screen, on top at its tap point, and still for `seconds` of game time.
    bool ready(const engine::Engine& engine, const WatchedButton& button, double seconds) const;
    // Buttons that would leave the game (the store page), which a player at play does not tap.
    static bool leavesGame(const WatchedButton& button);

private:
    struct History {
        engine::ObjectId object = 0;
        engine::Vec3 point;
        bool tappable = false;
        bool seenUntappable = false;
        bool onWhenJoined = false;
        std::uint64_t tappableSince = 0;
        double steadySince = 0;
    };

    const std::vector<engine::GameObject*>& buttonObjects(const engine::Engine& engine);

    // The buttons of the last look, in creation order (so by rising id), and those of this one.
    std::vector<History> history_, seen_;
    std::vector<WatchedButton> buttons_;
    bool firstLook_ = true;
    // The objects with a button, in creation order: buttons come only with the scene's objects, so
    // the list holds while no object comes or goes.
    std::vector<engine::GameObject*> buttonObjects_;
    std::optional<std::uint64_t> buttonObjectsOf_;
};

}  // namespace app::autoplay

#pragma once
// The single pointer: press on the topmost collider, drag on every held frame, release; a press
// and release on an enabled button is a tap, which calls the method the scene binds to it. A hold
// button calls instead once it has been held long enough.

#include "engine/game_object.hpp"
#include "engine/vec.hpp"

namespace engine {

class Engine;
class ObjectRegistry;

class PointerDispatch {
public:
    PointerDispatch(Engine& engine, const ObjectRegistry& objects) : engine_(engine), objects_(objects) {}

    // The state the next frame reads, in view pixels, held within the numbers a file may hold.
    void set(Vec2 screen, bool down);
    Vec2 screen() const { return screen_; }
    bool down() const { return down_; }
    ObjectId pressed() const { return pressed_; }
    ObjectId holding() const { return holding_; }
    double holdProgress() const { return holdFill_; }
    // The button that a release now would tap: pressed while enabled, still enabled, the pointer
    // still down on it.
    GameObject* heldButton() const;

    // A frame's press, drag or release, and the hold's filling.
    void dispatch(double dt);
    void forget(ObjectId object) {
        if (pressed_ == object) pressed_ = 0;
    }

private:
    void advanceHold(double dt);
    Vec3 world() const;

    Engine& engine_;
    const ObjectRegistry& objects_;
    Vec2 screen_;
    bool down_ = false;
    bool wasDown_ = false;
    ObjectId pressed_ = 0;
    bool pressedButtonEnabled_ = false;
    ObjectId holding_ = 0;
    double holdFill_ = 0;
    bool holdSpent_ = false;  // the hold has called; the next needs a new press
};

}  // namespace engine

#pragma once
// Drag: lets the player move a part with the pointer. While the part is held, every drag step
// tests the part's own position against the scene's drop targets; inside its own target (the
// binding table), the behaviour removes itself and calls the station's action for the part.
// Released anywhere else, the part goes back to where it was pressed, at depth 0.

#include "drag/callback_list.hpp"
#include "engine/behaviour.hpp"
#include "engine/vec.hpp"

namespace drag {

struct Binding;

class Drag : public engine::Script<Drag> {
public:
    static constexpr std::string_view kType = "Drag";
    static const engine::Methods<Drag>& methods();

    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;
    bool takesPress() const override { return true; }

    // Where a released part goes back to: the x and y of the part pressed last. Shared, since
    // one pointer holds at most one part at a time.
    static inline engine::Vec2 setPosOnUP;

    engine::Vec3 offset;  // part position minus pointer position at the press

    CallbackList ActionDownEvent;  // told at the end of every press
    CallbackList ActionMoveEvent;  // told at the end of every drag step
    CallbackList ActionUpEvent;    // told at the end of every release

private:
    const Binding* hintedBinding() const;
    void drop(const Binding& row);
};

}  // namespace drag

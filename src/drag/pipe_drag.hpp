#pragma once
// Drag1: the paint pipe's drag. It has no drop target: a press starts the paint (the paint shop's
// `pipeAction`), the pipe follows the pointer up and down only while held, and a release puts it
// back where it was pressed, at depth 0.

#include "drag/callback_list.hpp"
#include "engine/behaviour.hpp"
#include "engine/vec.hpp"

namespace drag {

class Drag1 : public engine::Script<Drag1> {
public:
    static constexpr std::string_view kType = "Drag1";
    static const engine::Methods<Drag1>& methods();

    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;
    bool takesPress() const override { return true; }
    void onDestroy() override;

    // Where a released pipe goes back to: the x and y of the pipe pressed last. Shared by every
    // Drag1, apart from Drag's.
    static inline engine::Vec2 setPosOnUP;

    engine::Vec3 offset;  // pipe position minus pointer position at the press

    CallbackList ActionDownEvent;  // told at the end of every press
    CallbackList ActionMoveEvent;  // told at the end of every drag step
    CallbackList ActionUpEvent;    // told at the end of every release

private:
    bool isPaintPipe() const;
    engine::Vec3 pointerAtLeftEdge() const;
    void callPipeAction();
};

// The pipe's drag while it has one: a colour pick gives it one, its car step takes it away.
Drag1* liveDrag(const engine::GameObject& pipe);

}  // namespace drag

#pragma once
// The game's single pointer, fed alike by the mouse and by touch (the first finger down).
// PointerInput turns SDL events into presses, moves and releases in view pixels;
// PointerRouter offers presses to the overlays first (the one that takes a press hears its moves
// and release) and keeps the state the engine reads.

#include <cstdint>
#include <optional>
#include <span>

#include "engine/vec.hpp"
#include "frontend/letterbox.hpp"
#include "frontend/overlay.hpp"

union SDL_Event;

namespace frontend {

// Where the window is: its size in window points (mouse events) and output pixels (drawing).
struct WindowGeometry {
    engine::Vec2 points;
    engine::Vec2 pixels;
    ViewRect view;  // in output pixels
};

enum class PointerAction { Press, Move, Release };

struct PointerEvent {
    PointerAction action;
    engine::Vec2 view;  // pixels from the view's top-left corner
};

class PointerInput {
public:
    std::optional<PointerEvent> read(const SDL_Event& event, const WindowGeometry& window);

private:
    std::optional<std::int64_t> finger_;  // the finger that is the pointer
};

class PointerRouter {
public:
    // `viewport` is the view's size in pixels; `overlays` in drawing order.
    void handle(const PointerEvent& event, std::span<Overlay* const> overlays, engine::Vec2 viewport);
    // The pointer as the engine's next frame should read it.
    engine::Vec2 position() const { return position_; }
    bool down() const { return down_; }
    // After each engine step: a release that came before the step saw the press now takes effect,
    // so a tap shorter than a frame is still a tap.
    void stepped();
    // The focus went elsewhere mid-press, so no release will come: the game's press ends where
    // the pointer is, and an overlay's held button lets go untapped.
    void letGo();

private:
    engine::Vec2 position_;
    bool down_ = false;
    bool pressUnseen_ = false;
    bool releasePending_ = false;
    Overlay* captor_ = nullptr;  // the overlay that took the press, told of moves and the release
};

}  // namespace frontend

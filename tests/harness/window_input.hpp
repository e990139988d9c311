#pragma once
// The windowed monkey's hands: the monkey's pointer, frame by frame, turned into the SDL events a
// real window receives (a mouse, or a finger, chosen per press), pushed on SDL's queue for the
// window's loop to read; and now and then a key (Escape, M, F1), a second finger, or the window
// losing its focus or being minimised for a moment.

#include <cstdint>
#include <random>

#include "frontend/letterbox.hpp"
#include "monkey.hpp"

union SDL_Event;

namespace harness {

struct WindowInputCounts {
    std::uint64_t sdlEvents = 0;  // every event pushed
    std::uint64_t touches = 0, clicks = 0, keys = 0, secondFingers = 0, focusLosses = 0, minimises = 0;
};

class WindowInput {
public:
    // `view`: where the game's view lies in the window, in window points.
    WindowInput(std::uint64_t seed, frontend::ViewRect view, engine::Vec2 windowPoints);

    // Pushes what takes the window's pointer from the last frame's state to `p`.
    void pointer(const Monkey::Pointer& p);
    // Once a frame: maybe starts a key, a second finger or a moment away, and ends those due.
    void now();
    // Ends whatever is under way (a second finger, a moment away), for a clean hand-over.
    void settle();
    bool settled() const { return away_ == Away::No && !secondFinger_; }
    const WindowInputCounts& counts() const { return counts_; }

private:
    void push(SDL_Event& event);
    void settleAway();
    void key(int sym);
    void window(std::uint8_t which);
    void finger(std::uint32_t type, std::int64_t id, engine::Vec2 point);
    engine::Vec2 toPoints(engine::Vec2 viewPixels) const;
    int between(int low, int high);

    std::mt19937_64 random_;
    frontend::ViewRect view_;
    engine::Vec2 window_;
    Monkey::Pointer last_{{0, 0}, false};
    bool touch_ = false;  // the press under way is a finger's
    enum class Away { No, Unfocused, Minimised } away_ = Away::No;
    int awayFrames_ = 0;
    bool secondFinger_ = false;
    int secondFingerFrames_ = 0;
    engine::Vec2 secondFingerAt_;
    WindowInputCounts counts_;
};

}  // namespace harness

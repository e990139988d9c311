#pragma once
// The monkey: a child let loose on the screen. Before every frame it sets the pointer from its
// own generator, seeded, so a run repeats exactly: taps, mashed taps, drags, presses held for
// seconds and presses off screen, half of them aimed at something that takes the pointer.

#include <cstdint>
#include <deque>
#include <random>

#include "engine/vec.hpp"

namespace engine {
class Engine;
}

namespace harness {

// Pointer events as a window would deliver them: a press, a release, or a move.
struct MonkeyCounts {
    std::uint64_t events = 0;
    std::uint64_t taps = 0, mashes = 0, drags = 0, holds = 0, offScreen = 0;
};

class Monkey {
public:
    explicit Monkey(std::uint64_t seed);

    // Sets the pointer for the coming frame, going on with the gesture under way or starting the next.
    void beforeFrame(engine::Engine& engine);
    // The pointer is up and no gesture is under way: another player may take over.
    bool idle() const { return plan_.empty(); }
    const MonkeyCounts& counts() const { return counts_; }

private:
    struct Step {
        engine::Vec2 screen;  // view pixels; outside the view is off screen
        bool down;
    };

    // One kind of gesture: how often it comes (out of 100), where it is counted, how it goes.
    struct Habit {
        int weight;
        std::uint64_t MonkeyCounts::*count;
        void (Monkey::*plan)(const engine::Engine&);
    };
    static const Habit kHabits[];

    void planNext(const engine::Engine& engine);
    void planTap(const engine::Engine& engine);
    void planMash(const engine::Engine& engine);
    void planDrag(const engine::Engine& engine);
    void planHold(const engine::Engine& engine);
    void planOffScreen(const engine::Engine& engine);
    void press(engine::Vec2 at, int frames);
    void slide(engine::Vec2 from, engine::Vec2 to, int frames);  // pressed all the way
    void rest(int frames);

    engine::Vec2 target(const engine::Engine& engine);  // something that takes the pointer, or anywhere
    engine::Vec2 anywhere(const engine::Engine& engine);
    engine::Vec2 offView(const engine::Engine& engine);
    int between(int low, int high);
    float between(float low, float high);

    std::mt19937_64 random_;
    std::deque<Step> plan_;
    Step last_{{0, 0}, false};
    MonkeyCounts counts_;
};

}  // namespace harness

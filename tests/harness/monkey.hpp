#pragma once
// The monkey: a child let loose on the screen. Before every frame it sets the pointer from its
// own generator, seeded, so a run repeats exactly: taps, mashed taps, drags, presses held for
// seconds and presses off screen, half of them aimed at something that takes the pointer.

#include <cstdint>
#include <deque>
#include <functional>
#include <random>
#include <vector>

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

// A rectangle of the view, in view pixels.
struct MonkeyArea {
    engine::Vec2 min, max;
    bool contains(engine::Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

class Monkey {
public:
    explicit Monkey(std::uint64_t seed);

    struct Pointer {
        engine::Vec2 screen;  // view pixels; outside the view is off screen
        bool down;
    };
    // The pointer for the coming frame, going on with the gesture under way or starting the next.
    Pointer next(const engine::Engine& engine);
    // Sets it as the engine's pointer.
    void beforeFrame(engine::Engine& engine);

    // Besides the scene's colliders, presses aim as often at these (a window's overlays), found
    // anew for each press.
    void aimAlsoAt(std::function<std::vector<MonkeyArea>(const engine::Engine&)> areas);
    // The pointer is up and no gesture is under way: another player may take over.
    bool idle() const { return plan_.empty(); }
    const MonkeyCounts& counts() const { return counts_; }

private:
    using Step = Pointer;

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
    engine::Vec2 within(const MonkeyArea& area);
    engine::Vec2 anywhere(const engine::Engine& engine);
    engine::Vec2 offView(const engine::Engine& engine);
    int between(int low, int high);
    float between(float low, float high);

    std::mt19937_64 random_;
    std::deque<Step> plan_;
    Step last_{{0, 0}, false};
    MonkeyCounts counts_;
    std::function<std::vector<MonkeyArea>(const engine::Engine&)> extraAreas_;
};

}  // namespace harness

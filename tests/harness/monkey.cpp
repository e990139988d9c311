/*
 * Plays random gestures on a game by setting its pointer frame by frame. A gesture is planned
 * whole, as a queue of one-frame steps in plan_, and next() hands these out one by one, planning
 * another gesture only when the queue is empty. The plan functions build their steps with press
 * and slide and take their places from target, anywhere and offView. They share one random
 * generator, so adding, dropping or reordering a draw changes the play that follows from a given
 * seed.
 */
#include "monkey.hpp"

#include <iterator>
#include <vector>

#include "app/autoplay/button_watch.hpp"
#include "engine/engine.hpp"

namespace harness {
namespace {

constexpr int kFps = 60;

}  // namespace

Monkey::Monkey(std::uint64_t seed) : random_(seed) {}

Monkey::Pointer Monkey::next(const engine::Engine& engine) {
    if (plan_.empty()) planNext(engine);
    const Step step = plan_.front();
    plan_.pop_front();
    // A pointer that stays put adds nothing: a tap held for 8 frames at a new place counts two
    // events, the press and the release.
    if (step.down != last_.down || step.screen != last_.screen) ++counts_.events;
    last_ = step;
    return step;
}

void Monkey::beforeFrame(engine::Engine& engine) {
    const Pointer p = next(engine);
    engine.setPointer(p.screen, p.down);
}

void Monkey::aimAlsoAt(std::function<std::vector<MonkeyArea>(const engine::Engine&)> areas) {
    extraAreas_ = std::move(areas);
}

// The weights must add up to 100, as planNext rolls 0 to 99 and stops only at a weight above what
// is left of the roll. A roll of 50 passes taps (15 left) and mashes (5 left) and falls on drags.
const Monkey::Habit Monkey::kHabits[] = {
    {35, &MonkeyCounts::taps, &Monkey::planTap},
    {10, &MonkeyCounts::mashes, &Monkey::planMash},
    {25, &MonkeyCounts::drags, &Monkey::planDrag},
    {15, &MonkeyCounts::holds, &Monkey::planHold},
    {15, &MonkeyCounts::offScreen, &Monkey::planOffScreen},
};

void Monkey::planNext(const engine::Engine& engine) {
    int roll = between(0, 99);
    const Habit* habit = std::begin(kHabits);
    while (roll >= habit->weight) roll -= (habit++)->weight;
    ++(counts_.*habit->count);
    (this->*habit->plan)(engine);
    // idle() turns true only once this pause has been played out.
    rest(between(1, 20));
}

void Monkey::planTap(const engine::Engine& engine) {
    const engine::Vec2 at = target(engine);  // before the length: the order of arguments is the compiler's
    press(at, between(1, 8));
}

void Monkey::planMash(const engine::Engine& engine) {
    const engine::Vec2 at = target(engine);
    for (int i = between(2, 6); i > 0; --i) {
        press(at, between(1, 3));
        rest(between(1, 4));
    }
}

// Down on one place, then through a few others, let go on the last.
void Monkey::planDrag(const engine::Engine& engine) {
    engine::Vec2 at = target(engine);
    plan_.push_back({at, true});
    for (int leg = between(1, 3); leg > 0; --leg) {
        const engine::Vec2 to = between(0, 1) ? target(engine) : anywhere(engine);
        slide(at, to, between(2, 40));
        at = to;
    }
    plan_.push_back({at, false});
}

// Held for seconds, with a finger that trembles a little.
void Monkey::planHold(const engine::Engine& engine) {
    const engine::Vec2 at = target(engine);
    // 60 to 240 frames, which is 1 to 4 seconds at kFps. A tremble is measured from `at` itself,
    // not from the frame before, so the finger doesn't drift.
    for (int frame = between(kFps, 4 * kFps); frame > 0; --frame) {
        const bool tremble = between(0, 9) == 0;
        plan_.push_back(
            {{at.x + (tremble ? between(-2.0f, 2.0f) : 0), at.y + (tremble ? between(-2.0f, 2.0f) : 0)}, true});
    }
    plan_.push_back({at, false});
}

// Pressed beyond the view, or dragged out of it or into it.
void Monkey::planOffScreen(const engine::Engine& engine) {
    const engine::Vec2 out = offView(engine);
    switch (between(0, 2)) {
        case 0:
            press(out, between(1, 30));
            break;
        case 1: {
            const engine::Vec2 in = target(engine);
            plan_.push_back({in, true});
            slide(in, out, between(2, 30));
            plan_.push_back({out, false});
            break;
        }
        default: {
            const engine::Vec2 in = anywhere(engine);
            plan_.push_back({out, true});
            slide(out, in, between(2, 30));
            plan_.push_back({in, false});
        }
    }
}

void Monkey::press(engine::Vec2 at, int frames) {
    plan_.insert(plan_.end(), frames, Step{at, true});
    plan_.push_back({at, false});
}

void Monkey::slide(engine::Vec2 from, engine::Vec2 to, int frames) {
    // Starts at 1 because the callers have already queued a press at `from`: 0 to 100 in 4 frames
    // gives 25, 50, 75 and 100.
    for (int i = 1; i <= frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        plan_.push_back({{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}, true});
    }
}

void Monkey::rest(int frames) {
    // Rests where the plan leaves the pointer, or where it was last set, so that resting adds no
    // move to the events.
    const engine::Vec2 at = plan_.empty() ? last_.screen : plan_.back().screen;
    plan_.insert(plan_.end(), frames, Step{at, false});
}

engine::Vec2 Monkey::target(const engine::Engine& engine) {
    // The coin is tossed only when areas are set, so setting them changes the play from a given
    // seed.
    if (extraAreas_ && between(0, 1) == 0) {
        const std::vector<MonkeyArea> areas = extraAreas_(engine);
        if (!areas.empty())
            return within(areas[static_cast<std::size_t>(between(0, static_cast<int>(areas.size()) - 1))]);
    }
    std::vector<const engine::GameObject*> takers;
    for (const auto& object : engine.objects())
        if (object->collider && object->activeInHierarchy() && !object->dying()) takers.push_back(object.get());
    if (takers.empty() || between(0, 1) == 0) return anywhere(engine);
    const engine::GameObject& pick = *takers[static_cast<std::size_t>(between(0, static_cast<int>(takers.size()) - 1))];
    // Aims within 20 pixels of the tap point on each axis, so a press may just miss. The place is
    // fixed at planning time and doesn't follow an object that moves later.
    const engine::Vec2 centre = engine.camera().worldToScreen(app::autoplay::tapPoint(pick), engine.viewport());
    return {centre.x + between(-20.0f, 20.0f), centre.y + between(-20.0f, 20.0f)};
}

engine::Vec2 Monkey::within(const MonkeyArea& area) {
    return {between(area.min.x, area.max.x), between(area.min.y, area.max.y)};
}

engine::Vec2 Monkey::anywhere(const engine::Engine& engine) {
    return {between(0.0f, engine.viewport().x), between(0.0f, engine.viewport().y)};
}

// Just past an edge, or far away.
engine::Vec2 Monkey::offView(const engine::Engine& engine) {
    const engine::Vec2 view = engine.viewport();
    // One time in four the limit is 100000 pixels, otherwise 200. One coordinate then goes at
    // least a pixel past an edge, while the other stays within the view.
    const float far = between(0, 3) == 0 ? 1e5f : 200.0f;
    engine::Vec2 at = anywhere(engine);
    switch (between(0, 3)) {
        case 0:
            at.x = -between(1.0f, far);
            break;
        case 1:
            at.x = view.x + between(1.0f, far);
            break;
        case 2:
            at.y = -between(1.0f, far);
            break;
        default:
            at.y = view.y + between(1.0f, far);
    }
    return at;
}

// Both ends are included. The argument types pick the overload: between(0, 1) is a coin toss,
// between(0.0f, 1.0f) a fraction.
int Monkey::between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

float Monkey::between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }

}  // namespace harness

/*
 * Lays out each gesture in full as a list of pointer states, which next() hands out one by one
 * until done(). Presses and moves are down steps, and a last up step lets go; press and wait are
 * one step long, so the actors can be asked again on the next frame.
 */
#include "app/autoplay/gesture.hpp"

namespace app::autoplay {
namespace {

constexpr int kHoldFrames = 6;  // a tap as a child makes it: a tenth of a second down

}  // namespace

Gesture Gesture::tap(engine::Vec3 world) {
    std::vector<PointerStep> steps(kHoldFrames, PointerStep{world, true});
    steps.push_back({world, false});
    return Gesture(std::move(steps));
}

Gesture Gesture::drag(engine::Vec3 from, engine::Vec3 to, int moveFrames) {
    std::vector<PointerStep> steps{{from, true}};
    // The last step has a factor of exactly 1. With moveFrames 20 the gesture lasts 1 + 20 + 1 + 1
    // = 23 frames.
    for (int i = 1; i <= moveFrames; ++i)
        steps.push_back({engine::lerp(from, to, static_cast<float>(i) / static_cast<float>(moveFrames)), true});
    steps.push_back({to, true});
    steps.push_back({to, false});
    return Gesture(std::move(steps));
}

// The path must not be empty, since its last point is read.
Gesture Gesture::along(const std::vector<engine::Vec3>& path, int restFrames) {
    std::vector<PointerStep> steps;
    for (const engine::Vec3& point : path) steps.push_back({point, true});
    steps.push_back({path.back(), true});
    // The extra 1 is the release itself; restFrames come after it.
    steps.insert(steps.end(), 1 + restFrames, PointerStep{path.back(), false});
    return Gesture(std::move(steps));
}

Gesture Gesture::stroke(const std::vector<engine::Vec3>& points, int legFrames) {
    std::vector<PointerStep> steps{{points.front(), true}};
    // Each leg ends on its point, so the next starts one step on: 3 points with legFrames 5 make
    // 13 steps.
    for (std::size_t leg = 1; leg < points.size(); ++leg)
        for (int i = 1; i <= legFrames; ++i)
            steps.push_back(
                {engine::lerp(points[leg - 1], points[leg], static_cast<float>(i) / static_cast<float>(legFrames)),
                 true});
    steps.push_back({points.back(), true});
    steps.push_back({points.back(), false});
    return Gesture(std::move(steps));
}

// Has no up step: the pointer rises on the next frame unless another gesture keeps it down.
Gesture Gesture::press(engine::Vec3 world) { return Gesture({{world, true}}); }

Gesture Gesture::wait(engine::Vec3 world) { return Gesture({{world, false}}); }

}  // namespace app::autoplay

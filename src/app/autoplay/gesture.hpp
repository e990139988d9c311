#pragma once
// A pointer gesture as the autoplay plays it: one pointer state per frame, in world coordinates.

#include <cstddef>
#include <vector>

#include "engine/vec.hpp"

namespace app::autoplay {

struct PointerStep {
    engine::Vec3 world;
    bool down;
};

class Gesture {
public:
    // Press over `world`, hold still for a few frames, release there.
    static Gesture tap(engine::Vec3 world);
    // Press at `from`, move to `to` in `moveFrames` even steps, hold a frame, release at `to`.
    static Gesture drag(engine::Vec3 from, engine::Vec3 to, int moveFrames);
    // Press at the first point, move through the others one a frame, hold a frame, release at the
    // last, and keep the pointer up there for `restFrames` more.
    static Gesture along(const std::vector<engine::Vec3>& path, int restFrames = 0);
    // Press at the first point, move through the others, `legFrames` even steps each, hold a
    // frame, release at the last.
    static Gesture stroke(const std::vector<engine::Vec3>& points, int legFrames);
    // Keep the pointer down at `world` for one frame: a hold, one frame at a time.
    static Gesture press(engine::Vec3 world);
    // Leave the pointer up at `world` for one frame: nothing to do yet, but no one else may act.
    static Gesture wait(engine::Vec3 world);

    bool done() const { return next_ >= steps_.size(); }
    PointerStep next() { return steps_[next_++]; }  // the pointer for the coming frame

private:
    explicit Gesture(std::vector<PointerStep> steps) : steps_(std::move(steps)) {}

    std::vector<PointerStep> steps_;
    std::size_t next_ = 0;
};

}  // namespace app::autoplay

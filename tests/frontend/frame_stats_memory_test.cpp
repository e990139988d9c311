// --stats keeps no sample per frame: what a run of any length holds is made when it starts.

#include <gtest/gtest.h>

#include "app/counting_malloc.hpp"
#include "app/counting_new.hpp"
#include "frontend/frame_stats.hpp"

namespace {

TEST(FrameStatsMemory, AHundredThousandFramesThroughEveryScenesAllocateNothing) {
    frontend::FrameStats stats;
    stats.setNewCounter(app::newAllocations);
    if (app::mallocCounted()) stats.setMallocCounter(app::mallocCalls);
    // The baselines are read after the stats are made and their counters set, so only what the
    // frames themselves allocate is counted.
    const std::uint64_t news = app::newAllocations(), mallocs = app::mallocCalls();
    constexpr int kFrames = 100'000, kFramesAScene = 600, kScenes = 8;
    for (int i = 0; i < kFrames; ++i) {
        stats.mark(frontend::FramePhase::Update);
        stats.mark(frontend::FramePhase::Paint);
        stats.mark(frontend::FramePhase::Present);
        // The scene changes every 600 frames and wraps after eight: frame 600 enters scene 1 and
        // frame 4800 scene 0 again.
        stats.endFrame(i / 60.0, i / kFramesAScene % kScenes);
    }
    EXPECT_EQ(app::newAllocations() - news, 0u);
    EXPECT_EQ(app::mallocCalls() - mallocs, 0u);
    EXPECT_EQ(stats.frames(), static_cast<std::uint64_t>(kFrames));
    // The first frame has none before it to measure from, hence one interval fewer than frames.
    EXPECT_EQ(stats.intervals().count(), static_cast<std::uint64_t>(kFrames - 1));
}

}  // namespace

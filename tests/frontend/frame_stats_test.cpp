/*
 * Feeds FrameStats made-up frames and checks what its report says about a scene switch. Each frame
 * follows the order beginFrame, the three marks, endFrame.
 */
#include "frontend/frame_stats.hpp"

#include <gtest/gtest.h>

namespace frontend {
namespace {

// Frames in scene 2, then `framesInNext` frames in scene 3 (the first of them the switch).
std::string reportOf(int framesInNext) {
    FrameStats stats;
    int frame = 0;
    auto play = [&](int scene, int frames) {
        // The frame number runs on across both calls, so time never jumps back: scene 2 takes
        // frames 0 to 4 and scene 3 starts at 5/60 s.
        for (int i = 0; i < frames; ++i, ++frame) {
            stats.beginFrame();
            stats.mark(FramePhase::Update);
            stats.mark(FramePhase::Paint);
            stats.mark(FramePhase::Present);
            stats.endFrame(frame / 60.0, scene);
        }
    };
    play(2, 5);
    play(3, framesInNext);
    return stats.report();
}

TEST(FrameStats, TheSlowestSwitchIsSetAgainstTheNewScenesFramesOnlyWhenThereAreAny) {
    const std::string endedOnSwitch = reportOf(1);
    EXPECT_NE(endedOnSwitch.find("into scene 3"), std::string::npos) << endedOnSwitch;
    EXPECT_EQ(endedOnSwitch.find("next"), std::string::npos) << endedOnSwitch;

    // Four frames are the switch itself and the three after it.
    const std::string wentOn = reportOf(4);
    EXPECT_NE(wentOn.find("times that of the scene's next 3 frames"), std::string::npos) << wentOn;
}

}  // namespace
}  // namespace frontend

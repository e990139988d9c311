/*
 * Checks the two rules for the window's size: how an ask too large for the screen is scaled down,
 * and how small the window's minimum is for a given ask.
 */
#include "frontend/window_size.hpp"

#include <gtest/gtest.h>

namespace frontend {
namespace {

TEST(WindowSize, ALargerAskIsFittedToTheScreenKeepingItsShape) {
    struct Case {
        WindowSize asked, screen, fitted;
    };
    // The tighter axis sets the scale, and the result is rounded to nearest: 3840x2160 on
    // 1920x1050 scales by 1050 / 2160, so 3840 becomes 1866.67 and then 1867. An ask that fits is
    // not enlarged.
    const Case cases[] = {
        {{1280, 720}, {1920, 1050}, {1280, 720}},                                                // fits as it is
        {{1920, 1080}, {1920, 1080}, {1920, 1080}}, {{3840, 2160}, {1920, 1050}, {1867, 1050}},  // height bound
        {{4000, 1000}, {1920, 1050}, {1920, 480}},                                               // width bound
        {{1280, 720}, {800, 600}, {800, 450}},      {{1280, 720}, {0, 0}, {1280, 720}},  // the display's size unknown
    };
    for (const Case& c : cases) {
        const WindowSize fitted = fitToScreen(c.asked, c.screen);
        EXPECT_EQ(fitted, c.fitted) << c.asked.w << "x" << c.asked.h << " on " << c.screen.w << "x" << c.screen.h
                                    << ": " << fitted.w << "x" << fitted.h;
    }
}

TEST(WindowSize, TheWindowShrinksNoFurtherThanAFingerNeedsUnlessAskedSmaller) {
    EXPECT_EQ(minimumSize({1280, 720}), kMinimumWindow);
    EXPECT_EQ(minimumSize({320, 180}), (WindowSize{320, 180}));
    // Each axis is limited by itself, so the shape is not kept: 1280 comes down to 480 while 200
    // stays.
    EXPECT_EQ(minimumSize({1280, 200}), (WindowSize{480, 200}));
}

}  // namespace
}  // namespace frontend

/*
 * Checks the arithmetic that makes a window fit its display, as tables of plain numbers with no
 * window opened. fitToScreen shrinks a size to the screen, placeWithFrame does so with room left
 * for the frame and says where the result goes, and minimumSize gives the lower limit for
 * shrinking. An empty optional from placeWithFrame means that the window can stay as it is or that
 * the display's size is unknown.
 */
#include "frontend/window_size.hpp"

#include <optional>

#include <gtest/gtest.h>

namespace frontend {
namespace {

TEST(WindowSize, ALargerAskIsFittedToTheScreenKeepingItsShape) {
    struct Case {
        WindowSize asked, screen, fitted;
    };
    // The tighter of the two ratios decides and results round to the nearest pixel: 3840x2160 on
    // 1920x1050 scales by 1050/2160, which makes the width 1866.67, so 1867.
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

// Fitted to the usable bounds alone, a screen-sized window's title bar pushed its bottom off screen.
TEST(WindowSize, AWindowTooLargeWithItsFrameIsFittedAndPlacedSoTheFrameIsOnScreen) {
    struct Case {
        const char* what;
        WindowSize size;
        ScreenRect usable;
        Borders frame;
        std::optional<WindowPlace> place;
    };
    // The frame comes off the usable bounds first: 1920x1050 less 2 + 2 and 30 + 2 leaves
    // 1916x1018. A 1867x1050 window then shrinks by 1018/1050 to 1810x1018 and is centred in the
    // spare width, at x = 2 + 53 = 55.
    const Case cases[] = {
        {"fits with its frame", {1280, 720}, {0, 0, 1920, 1050}, {30, 2, 2, 2}, std::nullopt},
        {"fits exactly with its frame", {1916, 1018}, {0, 0, 1920, 1050}, {30, 2, 2, 2}, std::nullopt},
        {"as tall as the usable bounds",
         {1867, 1050},
         {0, 0, 1920, 1050},
         {30, 2, 2, 2},
         WindowPlace{2 + (1916 - 1810) / 2, 30, {1810, 1018}}},
        {"a panel on the left and at the top",
         {1600, 900},
         {64, 27, 1536, 837},
         {20, 0, 0, 0},
         WindowPlace{64 + (1536 - 1452) / 2, 27 + 20, {1452, 817}}},
        {"too wide with its sides",
         {1536, 400},
         {0, 0, 1536, 864},
         {24, 4, 4, 4},
         WindowPlace{4, 24 + (836 - 398) / 2, {1528, 398}}},
        {"no frame, as under a bare X server", {1920, 1080}, {0, 0, 1920, 1080}, {}, std::nullopt},
        {"the display's size unknown", {1920, 1080}, {}, {30, 0, 0, 0}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<WindowPlace> place = placeWithFrame(c.size, c.usable, c.frame);
        // Ends the test on a mismatch, as *c.place below may be read only when both hold a value.
        ASSERT_EQ(place.has_value(), c.place.has_value());
        if (!place) continue;
        EXPECT_EQ(*place, *c.place) << place->x << "," << place->y << " " << place->size.w << "x" << place->size.h;
        EXPECT_GE(place->y - c.frame.top, c.usable.y) << "the title bar is on screen";
        EXPECT_LE(place->y + place->size.h + c.frame.bottom, c.usable.y + c.usable.h) << "so is the bottom";
        EXPECT_LE(place->x + place->size.w + c.frame.right, c.usable.x + c.usable.w);
    }
}

TEST(WindowSize, TheWindowShrinksNoFurtherThanAFingerNeedsUnlessAskedSmaller) {
    EXPECT_EQ(minimumSize({1280, 720}), kMinimumWindow);
    EXPECT_EQ(minimumSize({320, 180}), (WindowSize{320, 180}));
    // The sides are limited one by one, so the shape may change: 1280 comes down to 480 while 200,
    // already smaller, stays.
    EXPECT_EQ(minimumSize({1280, 200}), (WindowSize{480, 200}));
}

}  // namespace
}  // namespace frontend

/*
 * Checks how a centred 16:9 view is fitted into windows of different shapes. letterbox gives the
 * view, windowToView takes a window pixel into it, and the camera turns that into world units, so
 * the camera has to be given the view's size and not the window's. letterboxBars gives the rest of
 * the window, and the view and the bars together must tile it.
 */
#include "frontend/letterbox.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/camera.hpp"

namespace frontend {
namespace {

constexpr float k16by9 = 16.0f / 9;

TEST(Letterbox, FitsTheLargestCentredViewOfTheAspect) {
    struct Case {
        int width, height;
        ViewRect view;
    };
    // A side that does not come out whole is rounded: 1000 / (16/9) = 562.5 gives 563, and the 437
    // rows left over split into 218 above and 219 below. A window with no width gives an empty
    // view.
    const Case cases[] = {
        {1280, 720, {0, 0, 1280, 720}},     // exact
        {1000, 1000, {0, 218, 1000, 563}},  // bars above and below
        {1920, 800, {249, 0, 1422, 800}},   // bars left and right
        {2560, 1440, {0, 0, 2560, 1440}},   // high-DPI output of a 1280x720 window
        {1, 1, {0, 0, 1, 1}},
        {0, 720, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(letterbox(c.width, c.height, k16by9), c.view) << c.width << "x" << c.height;
}

TEST(Letterbox, WindowPixelsMapToTheWorldThroughTheView) {
    const engine::Camera camera;  // 10 units tall, centred on 0
    struct Case {
        int width, height;
        engine::Vec2 windowPixel, world;
    };
    // Half the height, 5, times 16/9 gives the 8.8889 at the sides. Pixel rows grow downward and
    // world y upward, so the view's top row reads +5.
    const Case cases[] = {
        {1280, 720, {640, 360}, {0, 0}},
        {1280, 720, {0, 0}, {-8.8889f, 5}},
        {1000, 1000, {500, 500}, {0, 0}},
        {1000, 1000, {0, 218}, {-8.8889f, 5}},     // the view's top-left, below the top bar
        {1000, 1000, {1000, 781}, {8.8889f, -5}},  // its bottom-right
        {1920, 800, {249 + 711, 400}, {0, 0}},
        {1920, 800, {249, 800}, {-8.8889f, -5}},
    };
    for (const Case& c : cases) {
        const ViewRect view = letterbox(c.width, c.height, k16by9);
        const engine::Vec2 inView = windowToView(view, c.windowPixel);
        const engine::Vec3 world =
            camera.screenToWorld({inView.x, inView.y, 0}, {static_cast<float>(view.w), static_cast<float>(view.h)});
        EXPECT_NEAR(world.x, c.world.x, 0.02f) << c.width << "x" << c.height << " at " << c.windowPixel.x;
        EXPECT_NEAR(world.y, c.world.y, 0.02f) << c.width << "x" << c.height << " at " << c.windowPixel.y;
    }
}

TEST(Letterbox, TheBarsAndTheViewCoverTheWindowOnce) {
    for (const auto& size : {std::pair{1280, 720}, {1000, 1000}, {1920, 800}, {333, 187}, {1, 1}}) {
        const int width = size.first, height = size.second;  // not a binding: the lambda below captures it
        const ViewRect view = letterbox(width, height, k16by9);
        // One counter per window pixel, row by row: a 0 at the end is a gap and a 2 is an overlap.
        std::vector<int> covered(static_cast<std::size_t>(width) * height);
        auto cover = [&](const ViewRect& r) {
            ASSERT_GE(r.w, 0);
            ASSERT_GE(r.h, 0);
            for (int y = r.y; y < r.y + r.h; ++y)
                for (int x = r.x; x < r.x + r.w; ++x) ++covered[static_cast<std::size_t>(y) * width + x];
        };
        cover(view);
        for (const ViewRect& bar : letterboxBars(width, height, view)) cover(bar);
        EXPECT_TRUE(std::all_of(covered.begin(), covered.end(), [](int n) { return n == 1; }))
            << width << "x" << height;
    }
}

}  // namespace
}  // namespace frontend

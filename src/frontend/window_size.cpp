/*
 * Works out window sizes by plain arithmetic, with no call to the window system.
 */
#include "frontend/window_size.hpp"

#include <algorithm>
#include <cmath>

namespace frontend {

WindowSize fitToScreen(WindowSize asked, WindowSize screen) {
    if (screen.w <= 0 || screen.h <= 0 || (asked.w <= screen.w && asked.h <= screen.h)) return asked;
    // The tighter side decides: 1280x720 on 1024x768 gives min(0.8, 1.07) = 0.8, so 1024x576.
    const double scale = std::min(static_cast<double>(screen.w) / asked.w, static_cast<double>(screen.h) / asked.h);
    auto scaled = [scale](int length, int room) {
        // Rounding may not leave the screen or reach zero.
        return std::clamp(static_cast<int>(std::lround(length * scale)), 1, room);
    };
    return {scaled(asked.w, screen.w), scaled(asked.h, screen.h)};
}

WindowSize minimumSize(WindowSize asked) {
    return {std::min(asked.w, kMinimumWindow.w), std::min(asked.h, kMinimumWindow.h)};
}

}  // namespace frontend

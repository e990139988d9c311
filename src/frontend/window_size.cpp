/*
 * Plain arithmetic on sizes, with no SDL calls: placeWithFrame takes the frame off the usable
 * area, has fitToScreen shrink the window into what is left, and centres the result there.
 */
#include "frontend/window_size.hpp"

#include <algorithm>
#include <cmath>

namespace frontend {

WindowSize fitToScreen(WindowSize asked, WindowSize screen) {
    if (screen.w <= 0 || screen.h <= 0 || (asked.w <= screen.w && asked.h <= screen.h)) return asked;
    // The tighter axis sets the scale: 1600x900 on 1280x800 gives min(0.8, 0.889) = 0.8, so
    // 1280x720.
    const double scale = std::min(static_cast<double>(screen.w) / asked.w, static_cast<double>(screen.h) / asked.h);
    auto scaled = [scale](int length, int room) {
        // A very thin shape can round to 0; the clamp keeps one point.
        return std::clamp(static_cast<int>(std::lround(length * scale)), 1, room);
    };
    return {scaled(asked.w, screen.w), scaled(asked.h, screen.h)};
}

std::optional<WindowPlace> placeWithFrame(WindowSize size, ScreenRect usable, Borders borders) {
    // At least 1, since fitToScreen takes a room of 0 as unknown and would return the size
    // unshrunk.
    const WindowSize room{std::max(usable.w - borders.left - borders.right, 1),
                          std::max(usable.h - borders.top - borders.bottom, 1)};
    if (usable.w <= 0 || usable.h <= 0 || (size.w <= room.w && size.h <= room.h)) return std::nullopt;
    const WindowSize fitted = fitToScreen(size, room);
    return WindowPlace{usable.x + borders.left + (room.w - fitted.w) / 2,
                       usable.y + borders.top + (room.h - fitted.h) / 2, fitted};
}

WindowSize minimumSize(WindowSize asked) {
    return {std::min(asked.w, kMinimumWindow.w), std::min(asked.h, kMinimumWindow.h)};
}

}  // namespace frontend

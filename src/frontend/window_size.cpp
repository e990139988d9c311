#include "frontend/window_size.hpp"

#include <algorithm>
#include <cmath>

namespace frontend {

WindowSize fitToScreen(WindowSize asked, WindowSize screen) {
    if (screen.w <= 0 || screen.h <= 0 || (asked.w <= screen.w && asked.h <= screen.h)) return asked;
    const double scale = std::min(static_cast<double>(screen.w) / asked.w, static_cast<double>(screen.h) / asked.h);
    return {std::max(1, static_cast<int>(std::floor(asked.w * scale))),
            std::max(1, static_cast<int>(std::floor(asked.h * scale)))};
}

WindowSize minimumSize(WindowSize asked) {
    return {std::min(asked.w, kMinimumWindow.w), std::min(asked.h, kMinimumWindow.h)};
}

}  // namespace frontend

/*
 * Asks SDL which video driver it settled on, and words the message for a player who would see no
 * window.
 */
#include "frontend/display_check.hpp"

#include <cstdlib>
#include <string_view>

#include <SDL.h>

namespace frontend {
namespace {

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

}  // namespace

std::optional<std::string> invisibleDriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    // No name means that no video driver is running; a non-empty SDL_VIDEODRIVER counts as asking
    // for the driver.
    if (!driver || isSet("SDL_VIDEODRIVER")) return std::nullopt;
    const std::string_view name(driver);
    if (name != "offscreen" && name != "dummy") return std::nullopt;
    return "SDL found only its " + std::string(name) + " video driver";
}

std::string noDisplayLine(const std::string& why) {
    return "no display to show the window on (" + why + "); --headless runs the game without a window";
}

}  // namespace frontend

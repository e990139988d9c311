/*
 * Tells from the environment, before SDL's video starts, and from the driver SDL chose,
 * afterwards, whether a window could be seen. Both checks give a reason or nothing, and
 * noDisplayLine() wraps the reason for the player.
 */
#include "frontend/display_check.hpp"

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

#include <SDL.h>

namespace frontend {
namespace {

// A variable set to an empty string counts as not set.
bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// Without WAYLAND_DISPLAY a Wayland client still tries the default socket.
bool waylandSocket() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code error;
    // With the error code, a folder that cannot be looked into gives false instead of an
    // exception.
    return runtime && *runtime && std::filesystem::exists(std::filesystem::path(runtime) / "wayland-0", error);
}

}  // namespace

std::optional<std::string> missingDisplay() {
#if defined(__unix__) && !defined(__ANDROID__)
    if (isSet("SDL_VIDEODRIVER") || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || waylandSocket())
        return std::nullopt;
    return "neither DISPLAY nor WAYLAND_DISPLAY is set";
#else
    return std::nullopt;
#endif
}

std::optional<std::string> invisibleDriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    // The driver is null while SDL's video is not running, so there is nothing to judge yet.
    if (!driver || isSet("SDL_VIDEODRIVER")) return std::nullopt;
    const std::string_view name(driver);
    if (name != "offscreen" && name != "dummy") return std::nullopt;
    return "SDL found only its " + std::string(name) + " video driver";
}

std::string noDisplayLine(const std::string& why) {
    return "no display to show the window on (" + why + "); --headless runs the game without a window";
}

}  // namespace frontend

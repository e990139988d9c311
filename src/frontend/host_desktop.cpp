/*
 * Answers what the front end asks about a desktop machine by looking at environment variables and
 * well-known paths, without opening a display, a GPU or a sound device. The functions keep no
 * state and do not depend on each other or on call order. Filesystem checks pass an error_code, so
 * a missing path counts as a no instead of throwing.
 */
#include "frontend/host.hpp"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <thread>

#include <sys/resource.h>

namespace frontend::host {
namespace {

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset.
    return value && *value;
}

// Without WAYLAND_DISPLAY a Wayland client still tries the default socket.
bool waylandSocket() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code error;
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

bool gpuDevice() {
    std::error_code error;
    // With no /dev/dri the loop has no entries and the NVIDIA node decides. An entry such as
    // renderD128 counts, card0 does not.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
        if (entry.path().filename().string().starts_with("renderD")) return true;
    return std::filesystem::exists("/dev/nvidia0", error);
}

bool soundReachable() {
    // Here being set is enough, even to nothing, unlike in isSet.
    if (std::getenv("SDL_AUDIODRIVER") || std::getenv("PULSE_SERVER")) return true;
    std::error_code error;
    if (std::filesystem::exists("/dev/snd", error)) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime) return false;
    const std::filesystem::path dir(runtime);
    return std::filesystem::exists(dir / "pulse" / "native", error) ||
           std::filesystem::exists(dir / "pipewire-0", error);
}

// No SDL here: the headless binary asks this file for its peak memory, and loads no SDL.
void waitForNextFrame(double seconds) {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

double peakMemoryMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;  // kilobytes on Linux
}

void firstFrameShown() {}

bool uprightWindowWaits() { return false; }

}  // namespace frontend::host

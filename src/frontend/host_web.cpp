#include "frontend/host.hpp"

#include <emscripten.h>

namespace frontend::host {
namespace {

// The browser paces the game: a frame ends by handing control back until it is time to draw
// again, so it never draws more often than the screen shows, and not at all in a hidden tab.
EM_ASYNC_JS(void, nextAnimationFrame, (), { await new Promise(resolve => requestAnimationFrame(resolve)); });

}  // namespace

std::optional<std::string> missingDisplay() { return std::nullopt; }

bool gpuDevice() { return true; }

// The browser starts the sound on the first tap of the page, whatever the game does before.
bool soundReachable() { return true; }

void waitForNextFrame(double) { nextAnimationFrame(); }

void firstFrameShown() {
    EM_ASM({
        if (Module.onFirstFrame) Module.onFirstFrame();
    });
}

bool uprightWindowWaits() { return true; }

}  // namespace frontend::host

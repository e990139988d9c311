#include "frontend/host.hpp"

#include <emscripten.h>
#include <emscripten/heap.h>

namespace frontend::host {
namespace {

// The browser paces the game: a frame ends by handing control back until it is time to draw
// again, so it never draws more often than the screen shows. A hidden tab draws no frames at all,
// so there the game looks in now and then (as often as the browser lets a hidden tab's timers
// run), and at once when the tab is hidden or shown: the music stops as the tab goes.
// JavaScript, which the C++ formatter would break:
// clang-format off
EM_ASYNC_JS(void, nextAnimationFrame, (), {
    await new Promise(resolve => {
        let settled = false;
        const settle = () => {
            if (settled) return;
            settled = true;
            document.removeEventListener("visibilitychange", settle);
            resolve();
        };
        document.addEventListener("visibilitychange", settle);
        if (document.hidden) setTimeout(settle, 100);
        else requestAnimationFrame(settle);
    });
});
// clang-format on

// WebGL names its rasteriser only through a debugging extension; without one it is taken for a
// GPU. A browser with no GPU to use draws WebGL on the CPU, where the software renderer is faster.
// JavaScript, which the C++ formatter would break:
// clang-format off
EM_JS(int, webGlOnGpu, (), {
    const gl = document.createElement("canvas").getContext("webgl");
    if (!gl) return 0;
    const info = gl.getExtension("WEBGL_debug_renderer_info");
    const name = info ? String(gl.getParameter(info.UNMASKED_RENDERER_WEBGL)) : "";
    const onCpu = /SwiftShader|llvmpipe|softpipe|Software/i.test(name);
    const lose = gl.getExtension("WEBGL_lose_context");
    if (lose) lose.loseContext();
    return onCpu ? 0 : 1;
});
// clang-format on

}  // namespace

std::optional<std::string> missingDisplay() { return std::nullopt; }

bool gpuDevice() { return webGlOnGpu() != 0; }

// The browser starts the sound on the first tap of the page, whatever the game does before.
bool soundReachable() { return true; }

void waitForNextFrame(double) { nextAnimationFrame(); }

double peakMemoryMegabytes() { return static_cast<double>(emscripten_get_heap_size()) / (1024 * 1024); }

void firstFrameShown() {
    EM_ASM({
        if (Module.onFirstFrame) Module.onFirstFrame();
    });
}

bool uprightWindowWaits() { return true; }

}  // namespace frontend::host

#include "frontend/host.hpp"

#include <emscripten.h>
#include <emscripten/heap.h>

namespace frontend::host {
namespace {

// The browser paces the game: a frame ends by handing control back until it is time to draw
// again, so it never draws more often than the screen shows, and not at all in a hidden tab.
EM_ASYNC_JS(void, nextAnimationFrame, (), { await new Promise(resolve => requestAnimationFrame(resolve)); });

// WebGL names its rasteriser only through a debugging extension; without one it is taken for a
// GPU. A browser with no GPU to use draws WebGL on the CPU, where the software renderer is faster.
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

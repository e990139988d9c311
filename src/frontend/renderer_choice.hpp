#pragma once
// Which of SDL's renderers plays the game. Where the "accelerated" renderer is a rasteriser on the
// CPU (Mesa's llvmpipe, softpipe or swrast, as on a machine without a GPU), SDL's own software
// renderer is faster, provided it presents straight to the window and not through a GL texture
// (framebuffer acceleration off).

#include <string>
#include <string_view>

namespace frontend {

enum class RendererKind { Accelerated, Software };

// What the accelerated renderer turned out to be, if there is one. Where the machine has no GPU
// device at all, it is not tried: its GL context alone would hold some 70 MB of the CPU
// rasteriser's memory for the rest of the run.
struct AcceleratedProbe {
    bool gpuDevice = true;  // a DRM render node or an NVIDIA device
    bool available = false;
    std::string driver;      // SDL's name for it: "opengl", "opengles2", ...
    std::string glRenderer;  // GL_RENDERER, for the GL drivers; else empty
};

struct RendererChoice {
    RendererKind kind = RendererKind::Software;
    std::string label;   // which, for the debug overlay: "software, framebuffer acceleration off"
    std::string reason;  // why, for --verbose: "asked for", "the accelerated one is llvmpipe ..."
};

// True for GL_RENDERER strings of Mesa's CPU rasterisers ("llvmpipe (LLVM 15.0.6, 256 bits)").
bool isSoftwareRasteriser(std::string_view glRenderer);

// `asked` is the --renderer option: "" picks by itself, "accelerated" and "software" insist
// (accelerated falls back to software only where there is none).
RendererChoice chooseRenderer(std::string_view asked, const AcceleratedProbe& probe);

}  // namespace frontend

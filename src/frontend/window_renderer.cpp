#include "frontend/window_renderer.hpp"

#include <algorithm>
#include <iostream>

#include <SDL.h>

#include "frontend/host.hpp"

namespace frontend {
namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER

WindowPtr createWindow(bool fullscreen, int width, int height) {
    const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    return WindowPtr(SDL_CreateWindow("Tinker Lane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(width, 1),
                                      std::max(height, 1), flags));
}

// SDL's renderer info names only the driver ("opengl"); the GL context it made current names the
// rasteriser behind it.
AcceleratedProbe probe(SDL_Renderer* renderer) {
    AcceleratedProbe p;
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return p;
    p.available = true;
    p.driver = info.name ? info.name : "";
    if (!p.driver.starts_with("opengl")) return p;
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (const unsigned char* name = getString ? getString(kGlRenderer) : nullptr)
        p.glRenderer = reinterpret_cast<const char*>(name);
    return p;
}

}  // namespace

void WindowDeleter::operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
void RendererDeleter::operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }

std::optional<WindowRenderer> openWindowRenderer(const std::string& asked, bool fullscreen, int width, int height) {
    WindowRenderer out;
    out.window = createWindow(fullscreen, width, height);
    if (!out.window) {
        std::cerr << "tinkerlane: error: cannot open a window (" << SDL_GetError() << ")\n";
        return std::nullopt;
    }
    const bool gpuDevice = host::gpuDevice();
    if (asked == "accelerated" || (asked.empty() && gpuDevice)) {
        out.renderer.reset(
            SDL_CreateRenderer(out.window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
        if (!out.renderer)
            std::cerr << "tinkerlane: no accelerated renderer (" << SDL_GetError()
                      << "); using the software renderer\n";
    }
    AcceleratedProbe found = probe(out.renderer.get());
    found.gpuDevice = gpuDevice;
    out.choice = chooseRenderer(asked, found);
    if (out.choice.kind == RendererKind::Software) {
        if (out.renderer) {
            // The GL renderer made the window a GL window; the software one presents best to a plain one.
            out.renderer.reset();
            out.window = createWindow(fullscreen, width, height);
            if (!out.window) {
                std::cerr << "tinkerlane: error: cannot open a window (" << SDL_GetError() << ")\n";
                return std::nullopt;
            }
        }
        // Read when the software renderer first asks for the window's surface: without it, SDL
        // presents that surface through a GL texture, on the CPU rasteriser again.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        out.renderer.reset(SDL_CreateRenderer(out.window.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!out.renderer) {
        std::cerr << "tinkerlane: error: no renderer (" << SDL_GetError() << ")\n";
        return std::nullopt;
    }
    SDL_ShowWindow(out.window.get());
    return out;
}

}  // namespace frontend

#pragma once
// The game's window and the renderer chosen for it (see renderer_choice.hpp).

#include <memory>
#include <optional>
#include <string>

#include "frontend/renderer_choice.hpp"

struct SDL_Window;
struct SDL_Renderer;

namespace frontend {

struct WindowDeleter {
    void operator()(SDL_Window* w) const;
};
struct RendererDeleter {
    void operator()(SDL_Renderer* r) const;
};
using WindowPtr = std::unique_ptr<SDL_Window, WindowDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, RendererDeleter>;

struct WindowRenderer {
    WindowPtr window;
    RendererPtr renderer;  // destroyed before the window
    RendererChoice choice;
};

// Opens the window (shown once its renderer is settled) with the renderer `asked` for ("",
// "accelerated" or "software"). On failure, prints one line on stderr and returns nothing.
std::optional<WindowRenderer> openWindowRenderer(const std::string& asked, bool fullscreen, int width, int height);

}  // namespace frontend

#pragma once
// One whole frame into a renderer: black bars, the letterboxed view with the scene, and the
// overlays over it. Shared by the window and by headless pictures, so both draw alike.

#include <memory>
#include <span>
#include <string>

#include "engine/engine.hpp"
#include "frontend/art_cache.hpp"
#include "frontend/fonts.hpp"
#include "frontend/letterbox.hpp"
#include "frontend/overlay.hpp"
#include "frontend/scene_drawer.hpp"
#include "frontend/text_cache.hpp"

struct SDL_Renderer;

namespace frontend {

class FramePainter {
public:
    // `contentFolder` holds art/ and fonts/ (and sounds/).
    FramePainter(SDL_Renderer* renderer, const std::string& contentFolder);

    // Paints into an output of `width` x `height` pixels; returns the view. The renderer's
    // viewport is left on the view, so more can be drawn into it.
    ViewRect paint(const engine::Engine& engine, int width, int height, std::span<Overlay* const> overlays);

    TextCache& text() { return text_; }

private:
    SDL_Renderer* renderer_;
    ArtCache art_;
    Fonts fonts_;
    TextCache text_;
    SceneDrawer scene_;
};

}  // namespace frontend

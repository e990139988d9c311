#pragma once
// One whole frame into a renderer: black bars, the letterboxed view with the scene, and the
// overlays over it. Shared by the window and by headless pictures, so both draw alike.

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/engine.hpp"
#include "frontend/art_cache.hpp"
#include "frontend/fonts.hpp"
#include "frontend/letterbox.hpp"
#include "frontend/overlay.hpp"
#include "frontend/scene_drawer.hpp"
#include "frontend/copy_buffers.hpp"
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
    ArtCache& art() { return art_; }
    const ArtCache& art() const { return art_; }

    // Rasterises, for about `seconds`, the art stood in for mid-play (ArtCache::setDeferMissing),
    // then art of the scene after the current one (by build index) at the size of the last paint,
    // so that it is ready when that scene loads. The loading pause and every station's quieter
    // frames thus make the next station's art.
    void prepareAhead(const engine::Engine& engine, double seconds);

private:
    SDL_Renderer* renderer_;
    CopyBuffers buffers_;
    ArtCache art_;
    Fonts fonts_;
    TextCache text_;
    SceneDrawer scene_;
    engine::Vec2 viewport_;
    // The scene being prepared ahead and how far: its top-level objects before `aheadNext_` are done.
    int aheadScene_ = -1;
    float aheadPixelsPerUnit_ = 0;
    std::optional<engine::SceneData> ahead_;
    std::size_t aheadNext_ = 0;
};

}  // namespace frontend

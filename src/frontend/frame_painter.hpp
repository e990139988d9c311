#pragma once
// One whole frame into a renderer: black bars, the letterboxed view with the scene, and the
// overlays over it. Shared by the window and by headless pictures, so both draw alike.

#include <chrono>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.hpp"
#include "frontend/art_cache.hpp"
#include "frontend/fonts.hpp"
#include "frontend/letterbox.hpp"
#include "frontend/overlay.hpp"
#include "frontend/scene_drawer.hpp"
#include "frontend/copy_buffers.hpp"
#include "frontend/text_cache.hpp"

struct SDL_Renderer;
struct SDL_Surface;

namespace frontend {

class FramePainter {
public:
    // `contentFolder` holds art/ and fonts/ (and sounds/). `surface`: what a software renderer made
    // for a surface draws into.
    FramePainter(SDL_Renderer* renderer, const std::string& contentFolder, SDL_Surface* surface = nullptr);

    // Paints into an output of `width` x `height` pixels; returns the view. The renderer's
    // viewport is left on the view, so more can be drawn into it.
    ViewRect paint(const engine::Engine& engine, int width, int height, std::span<Overlay* const> overlays);

    // Asks the raster worker for the art of the engine's scene as the first paint at `width` x
    // `height` will draw it, so that the paint finds it made or being made, while the caller
    // does other work.
    void prepareFirst(const engine::Engine& engine, int width, int height);

    TextCache& text() { return text_; }
    ArtCache& art() { return art_; }
    const ArtCache& art() const { return art_; }

    // Rasterises, for about `seconds`, the art stood in for mid-play (ArtCache::setDeferMissing),
    // then, once a scene, what the `overlays` may soon show (Overlay::prepare) and the art its
    // `swaps` may show, then art of the scenes that may come after the current one at the size of
    // the last paint, so that it is ready when one of them loads: `next`, in that order, or else
    // the scene after the current one by build index. The loading pause and every station's
    // quieter frames thus make the next station's art. The raster worker draws it all while frames
    // go on; what it has done is waited for and made a texture within the `seconds`.
    void prepareAhead(const engine::Engine& engine, double seconds, std::span<const int> next = {},
                      std::span<const SpriteSwaps> swaps = {}, std::span<Overlay* const> overlays = {});

private:
    void askAhead(const engine::Engine& engine, std::chrono::steady_clock::time_point deadline,
                  std::span<const int> next, std::span<const SpriteSwaps> swaps, std::span<Overlay* const> overlays);

    SDL_Renderer* renderer_;
    CopyBuffers buffers_;
    ArtCache art_;
    Fonts fonts_;
    TextCache text_;
    SceneDrawer scene_;
    engine::Vec2 viewport_;
    std::pair<int, int> clearedSize_;  // of the output cleared whole last
    // A scene being prepared ahead and how far: its top-level objects before `next` are done.
    struct Ahead {
        int scene = -1;
        float pixelsPerUnit = 0;
        std::optional<engine::SceneData> data;
        std::size_t next = 0;
    };
    Ahead& ahead(const engine::Engine& engine, int scene);
    // For which load of the current scene (its frame) the overlays have made theirs, at which
    // view size, and how many of its swaps are made.
    std::uint64_t swapsLoad_ = ~std::uint64_t{0};
    engine::Vec2 overlaysMadeFor_;
    std::size_t swapsMade_ = 0;
    std::vector<Ahead> ahead_;
};

}  // namespace frontend

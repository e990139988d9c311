#include "frontend/frame_painter.hpp"

#include <chrono>

#include <SDL.h>

#include "engine/scene_error.hpp"
#include "frontend/overlay_canvas.hpp"

namespace frontend {

FramePainter::FramePainter(SDL_Renderer* renderer, const std::string& contentFolder)
    : renderer_(renderer),
      buffers_(renderer),
      art_(renderer, contentFolder + "/art"),
      fonts_({contentFolder + "/fonts", kSystemFontFolder}),
      text_(renderer, fonts_),
      scene_(renderer, art_, text_, &buffers_) {}

ViewRect FramePainter::paint(const engine::Engine& engine, int width, int height, std::span<Overlay* const> overlays) {
    buffers_.beginFrame();
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);

    const ViewRect view = letterbox(width, height, engine.camera().aspect);
    if (view.w <= 0 || view.h <= 0) return view;
    const SDL_Rect rect{view.x, view.y, view.w, view.h};
    SDL_RenderSetViewport(renderer_, &rect);
    const SDL_Rect clip{0, 0, view.w, view.h};  // relative to the viewport
    SDL_RenderSetClipRect(renderer_, &clip);

    const engine::Vec2 viewport{static_cast<float>(view.w), static_cast<float>(view.h)};
    viewport_ = viewport;
    scene_.draw(engine, viewport);
    SdlOverlayCanvas canvas(renderer_, text_, art_, engine.collections(), viewport, &buffers_);
    for (Overlay* overlay : overlays) overlay->draw(canvas);
    return view;
}

void FramePainter::prepareAhead(const engine::Engine& engine, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
    art_.makeDeferred(deadline);
    const ArtCache::AtOnce atOnce(art_);
    const int next = engine.sceneIndex() + 1;
    if (next <= 0 || next >= engine.sceneCount() || viewport_.y <= 0) return;
    const float pixelsPerUnit = ahead_ ? ViewMapping{ahead_->camera, viewport_}.pixelsPerUnit() : 0;
    if (next != aheadScene_ || pixelsPerUnit != aheadPixelsPerUnit_) {
        aheadScene_ = next;
        aheadNext_ = 0;
        try {
            ahead_ = engine.readScene(next);
        } catch (const engine::SceneError&) {
            ahead_.reset();  // reported when the scene itself loads
        }
        aheadPixelsPerUnit_ = ahead_ ? ViewMapping{ahead_->camera, viewport_}.pixelsPerUnit() : 0;
    }
    if (!ahead_) return;
    while (aheadNext_ < ahead_->objects.size() && std::chrono::steady_clock::now() < deadline)
        scene_.prepare(ahead_->objects[aheadNext_++], {1, 1}, engine.collections(), aheadPixelsPerUnit_);
}

}  // namespace frontend

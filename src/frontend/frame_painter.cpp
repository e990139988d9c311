#include "frontend/frame_painter.hpp"

#include <SDL.h>

#include "frontend/overlay_canvas.hpp"

namespace frontend {

FramePainter::FramePainter(SDL_Renderer* renderer, const std::string& contentFolder)
    : renderer_(renderer),
      art_(renderer, contentFolder + "/art"),
      fonts_({contentFolder + "/fonts", kSystemFontFolder}),
      text_(renderer, fonts_),
      scene_(renderer, art_, text_) {}

ViewRect FramePainter::paint(const engine::Engine& engine, int width, int height, std::span<Overlay* const> overlays) {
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
    scene_.draw(engine, viewport);
    SdlOverlayCanvas canvas(renderer_, text_, art_, engine.collections(), viewport);
    for (Overlay* overlay : overlays) overlay->draw(canvas);
    return view;
}

}  // namespace frontend

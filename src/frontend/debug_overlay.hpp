#pragma once
// The F1 debug overlay over the view: the object under the pointer, collider boxes, the world
// bounds of drop targets (sprite objects named "rect..."), running tweens and routines, frames
// per second and the renderer.

#include <string>

#include "engine/engine.hpp"
#include "frontend/text_cache.hpp"

struct SDL_Renderer;

namespace frontend {

// The name the debug overlay shows for the pointer: the object a press would hit, else the topmost
// sprite under it, else nothing.
std::string objectUnderPointer(const engine::Engine& engine);

class DebugOverlay {
public:
    DebugOverlay(SDL_Renderer* renderer, TextCache& text) : renderer_(renderer), text_(text) {}

    void toggle() { shown_ = !shown_; }
    // Which renderer draws, as the window chose it.
    void setRenderer(std::string label) { rendererLabel_ = "renderer: " + std::move(label); }
    // Counts a presented frame, for the frame rate.
    void framePresented(double realDt);
    // Into the renderer's viewport, the view of `viewport` pixels.
    void draw(const engine::Engine& engine, engine::Vec2 viewport);

private:
    void line(const std::string& text, float x, float& y, float size);

    SDL_Renderer* renderer_;
    TextCache& text_;
    std::string rendererLabel_;
    bool shown_ = false;
    double fps_ = 0, window_ = 0;
    int frames_ = 0;
};

}  // namespace frontend

#pragma once
// The F1 debug overlay over the view: the object under the pointer, what a press can hit
// (collider boxes, and the sprite bounds of buttons without one), the world bounds of drop
// targets (sprite objects named "rect...") with a line from each draggable part's tested point to
// its own target, running tweens and routines, frames per second and the renderer.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "frontend/text_cache.hpp"

struct SDL_Renderer;

namespace frontend {

// The name the debug overlay shows for the pointer: the object a press would hit, else the topmost
// sprite under it, else nothing.
std::string objectUnderPointer(const engine::Engine& engine);

// A part that can be dragged now: the world point its drag tests, and the bounds of its target.
struct DropLink {
    engine::Vec3 part;
    engine::Bounds target;
};
// Fills the list with the scene's links; the game knows which part goes where, the front end does not.
using DropLinkSource = std::function<void(const engine::Engine&, std::vector<DropLink>&)>;

class DebugOverlay {
public:
    DebugOverlay(SDL_Renderer* renderer, TextCache& text) : renderer_(renderer), text_(text) {}

    void toggle() { shown_ = !shown_; }
    void setDropLinks(DropLinkSource source) { dropLinks_ = std::move(source); }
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
    DropLinkSource dropLinks_;
    std::vector<DropLink> links_;       // kept between frames
    std::array<std::string, 5> lines_;  // the panel's, the renderer's last (empty before it is known)
};

}  // namespace frontend

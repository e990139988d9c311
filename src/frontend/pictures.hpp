#pragma once
// Headless pictures of the game: the current frame drawn by the software renderer into a
// surface and saved as PNG. Needs no display and no audio device.

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "frontend/overlay.hpp"

struct SDL_Surface;
struct SDL_Renderer;

namespace frontend {

class FramePainter;

class Pictures {
public:
    // Pictures of `width` x `height` pixels; `contentFolder` holds art/ and fonts/. Throws when
    // SDL cannot make a surface or a renderer.
    Pictures(int width, int height, const std::string& contentFolder);
    ~Pictures();
    Pictures(const Pictures&) = delete;
    Pictures& operator=(const Pictures&) = delete;

    void addOverlay(Overlay& overlay) { overlays_.push_back(&overlay); }

    // Draws the current scene with the overlays and writes it; throws std::runtime_error when
    // the file cannot be written.
    void save(const engine::Engine& engine, const std::string& pngPath);
    // Draws as save() does and keeps the picture for reading.
    void draw(const engine::Engine& engine);
    // A pixel of the last picture, as 0xAARRGGBB.
    std::uint32_t pixel(int x, int y) const;

    int width() const { return width_; }
    int height() const { return height_; }
    SDL_Renderer* renderer() const { return renderer_; }

private:
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<FramePainter> painter_;
    std::vector<Overlay*> overlays_;
};

}  // namespace frontend

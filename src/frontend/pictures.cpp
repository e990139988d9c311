/*
 * Renders engine frames in software into one surface, which PNG saving and pixel reads share. Each
 * draw replaces the picture before it. Teardown runs from painter to renderer to surface, since
 * each draws through the next.
 */
#include "frontend/pictures.hpp"

#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>

#include "frontend/frame_painter.hpp"

namespace frontend {

Pictures::Pictures(int width, int height, const std::string& contentFolder) : width_(width), height_(height) {
    if (width <= 0 || height <= 0) throw std::runtime_error("picture size must be positive");
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) throw std::runtime_error(std::string("cannot make a picture surface: ") + SDL_GetError());
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        SDL_FreeSurface(surface_);
        throw std::runtime_error(std::string("cannot make a software renderer: ") + SDL_GetError());
    }
    // A constructor that throws never runs the destructor, so the renderer and surface must be
    // released here.
    try {
        painter_ = std::make_unique<FramePainter>(renderer_, contentFolder, surface_);
    } catch (...) {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
        throw;
    }
}

Pictures::~Pictures() {
    painter_.reset();  // its textures belong to the renderer
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

void Pictures::draw(const engine::Engine& engine) {
    painter_->paint(engine, width_, height_, overlays_);
    // SDL may queue draw commands; presenting runs them, so the surface is finished before it is
    // read.
    SDL_RenderPresent(renderer_);
}

void Pictures::save(const engine::Engine& engine, const std::string& pngPath) {
    draw(engine);
    SDL_RWops* out = SDL_RWFromFile(pngPath.c_str(), "wb");
    if (!out) throw std::runtime_error("cannot write picture " + pngPath + ": " + SDL_GetError());
    // The file's last bytes reach the disk only as it closes, and a full disk says so only then.
    const bool saved = IMG_SavePNG_RW(surface_, out, 0) == 0;
    // Copied now, because closing the file can overwrite SDL's shared error text.
    const std::string error = saved ? "" : IMG_GetError();
    // The close stands first in the test so that it also runs after a failed encode.
    if (SDL_RWclose(out) != 0 || !saved)
        throw std::runtime_error("cannot write picture " + pngPath + ": " + (saved ? SDL_GetError() : error));
}

long long Pictures::rasterisations() const { return painter_->art().rasterisations(); }

std::uint32_t Pictures::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    // Pitch counts bytes and may exceed width * 4, so the row is found in bytes.
    const auto* row =
        static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[x];
}

}  // namespace frontend

/*
 * Rasterises the content's SVG at 128 by 128, wraps the pixels in a temporary SDL surface and
 * gives that to the window; each failure prints one warning and leaves the window's icon alone.
 */
#include "frontend/window_icon.hpp"

#include <iostream>

#include <SDL.h>

#include "engine/content_path.hpp"
#include "frontend/svg_raster.hpp"

namespace frontend {
namespace {

constexpr int kIconPixels = 128;  // sharp in a dock; the desktop scales it down for title bars

}  // namespace

void setWindowIcon(SDL_Window* window, const std::string& contentFolder) {
    const std::string svgPath = contentFolder + "/art/icon.svg";
    // A non-empty answer is the reason itself: it becomes the Raster's error, so both failures
    // share the warning below.
    const std::string outside = engine::leadsOutside(contentFolder, svgPath);
    Raster raster = outside.empty() ? rasteriseSvg(svgPath, kIconPixels, kIconPixels) : Raster{std::nullopt, outside};
    if (!raster.image) {
        std::cerr << "tinkerlane: warning: icon " << svgPath << " cannot be drawn (" << raster.error << ")\n";
        return;
    }
    Image& icon = *raster.image;
    // The surface borrows the raster's pixels, so `raster` must outlive it. Its pitch is in bytes:
    // 128 * 4 = 512 for a 128-pixel row.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        std::cerr << "tinkerlane: warning: no icon for the window (" << SDL_GetError() << ")\n";
        return;
    }
    SDL_SetWindowIcon(window, surface);  // copies the pixels
    SDL_FreeSurface(surface);
}

}  // namespace frontend

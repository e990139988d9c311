#include <emscripten.h>

#include <cstdint>
#include <filesystem>

#include "frontend/svg_raster.hpp"

namespace frontend {
namespace {

// The browser decoded every SVG file into an image as it was preloaded (svg_art.js); a raster is
// that image drawn at the asked size, its pixels read back as ARGB words (B, G, R, A in memory).
// JavaScript, which the C++ formatter would break:
// clang-format off
EM_JS(int, drawArt, (const char* path, int width, int height, std::uint32_t* out), {
    const art = Module.svgArt.get(UTF8ToString(path));
    if (!art) return 0;
    const rgba = Module.drawSvgArt(art, width, height);
    const target = HEAPU8.subarray(out, out + width * height * 4);
    for (let i = 0; i < rgba.length; i += 4) {
        target[i] = rgba[i + 2];
        target[i + 1] = rgba[i + 1];
        target[i + 2] = rgba[i];
        target[i + 3] = rgba[i + 3];
    }
    return 1;
});
// clang-format on

// JavaScript, which the C++ formatter would break:
// clang-format off
EM_JS(int, artSize, (const char* path, float* size), {
    const art = Module.svgArt.get(UTF8ToString(path));
    if (!art || !(art.width > 0) || !(art.height > 0)) return 0;
    HEAPF32[size >> 2] = art.width;
    HEAPF32[(size >> 2) + 1] = art.height;
    return 1;
});
// clang-format on

// The preloaded files are known by their plain absolute names.
std::string preloadedName(const std::string& path) {
    return std::filesystem::absolute(path).lexically_normal().string();
}

}  // namespace

Raster rasteriseSvg(const std::string& path, int width, int height) {
    if (width <= 0 || height <= 0) return {std::nullopt, "empty size"};
    Image image{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    if (!drawArt(preloadedName(path).c_str(), width, height, image.pixels.data()))
        return {std::nullopt, "not an SVG file the browser could draw"};
    return {std::move(image), {}};
}

std::optional<engine::Vec2> svgSize(const std::string& path) {
    float size[2] = {0, 0};
    if (!artSize(preloadedName(path).c_str(), size)) return std::nullopt;
    return engine::Vec2{size[0], size[1]};
}

}  // namespace frontend

#pragma once
// SVG files drawn to pixels by librsvg, at exactly the size they will be shown.

#include <optional>
#include <string>

#include "engine/vec.hpp"
#include "frontend/image.hpp"

namespace frontend {

struct Raster {
    std::optional<Image> image;  // straight alpha
    std::string error;           // why there is no image
};

// The document fitted into `width` x `height` pixels (its own aspect rules apply).
Raster rasteriseSvg(const std::string& path, int width, int height);

// The document's intrinsic size in CSS pixels, when it states one (width/height or viewBox).
std::optional<engine::Vec2> svgSize(const std::string& path);

}  // namespace frontend

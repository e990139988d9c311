#pragma once
// The pixel size at which art is rasterised. Art is drawn at its on-screen size, but an object
// whose scale is being tweened would need a new raster every frame; scales are therefore rounded
// to steps of an eighth of an octave (about 9%), so a tween passes through a few cached sizes
// and a still object is drawn within a fraction of a pixel of its true size.

#include "engine/vec.hpp"

namespace frontend {

inline constexpr int kMaxRasterExtent = 4096;

// `scale` rounded to the nearest step (by magnitude; 1 stays exactly 1).
float quantiseScale(float scale);

// Raster pixels for `worldSize` units at `pixelsPerUnit` and the object's scale, at least 1x1.
struct RasterSize {
    int width = 1, height = 1;
    friend bool operator==(const RasterSize&, const RasterSize&) = default;
};
RasterSize rasterSize(engine::Vec2 worldSize, float pixelsPerUnit, engine::Vec2 objectScale);

}  // namespace frontend

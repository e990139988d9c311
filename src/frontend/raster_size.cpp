/*
 * Snaps each axis of an object's scale to a step, then multiplies it out and rounds it up to whole
 * pixels, the two axes independently.
 */
#include "frontend/raster_size.hpp"

#include <algorithm>
#include <cmath>

namespace frontend {
namespace {

constexpr float kStepsPerOctave = 8;
constexpr float kMinScale = 1.0f / 64, kMaxScale = 16;

// The 0.01 absorbs float noise: 100.005 stays 100 pixels, 100.02 becomes 101.
int extent(float pixels) { return std::clamp(static_cast<int>(std::ceil(pixels - 0.01f)), 1, kMaxRasterExtent); }

}  // namespace

float quantiseScale(float scale) {
    const float magnitude = std::clamp(std::abs(scale), kMinScale, kMaxScale);
    // Scale 1.3 is 3.03 steps above 1, rounded to 3, which gives 2^(3/8) = 1.297.
    return std::exp2(std::round(std::log2(magnitude) * kStepsPerOctave) / kStepsPerOctave);
}

RasterSize rasterSize(engine::Vec2 worldSize, float pixelsPerUnit, engine::Vec2 objectScale) {
    return {extent(std::abs(worldSize.x) * pixelsPerUnit * quantiseScale(objectScale.x)),
            extent(std::abs(worldSize.y) * pixelsPerUnit * quantiseScale(objectScale.y))};
}

}  // namespace frontend

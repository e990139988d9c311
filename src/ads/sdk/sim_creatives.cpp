#include "ads/sdk/sim_creatives.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace ads::sdk {

namespace {

using Rgba = std::array<std::uint8_t, 4>;

constexpr std::array<Rgba, 4> kPalette{{
    {66, 133, 244, 255},
    {219, 68, 55, 255},
    {244, 180, 0, 255},
    {15, 157, 88, 255},
}};
constexpr Rgba kClear{0, 0, 0, 0};
constexpr Rgba kWhite{255, 255, 255, 255};
// One native ad in three comes without a main image, as real ones may.
constexpr int kNoImageEvery = 3;
constexpr int kNoImageAt = 2;

Rgba mix(const Rgba& a, const Rgba& b, float t) {
    Rgba out{};
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] =
            static_cast<std::uint8_t>(std::lround(static_cast<float>(a[i]) * (1 - t) + static_cast<float>(b[i]) * t));
    return out;
}

// `paint(x, y)` gives the colour of each pixel, with x and y from 0 to 1 across the texture.
template <class Paint>
TextureRef paintedTexture(int width, int height, Paint paint) {
    auto texture = std::make_shared<Texture>();
    texture->width = width;
    texture->height = height;
    texture->rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    std::uint8_t* out = texture->rgba.data();
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column, out += 4) {
            const Rgba c = paint((static_cast<float>(column) + 0.5f) / static_cast<float>(width),
                                 (static_cast<float>(row) + 0.5f) / static_cast<float>(height));
            std::copy(c.begin(), c.end(), out);
        }
    return texture;
}

// A test creative: the colour fading to a light tint downwards, crossed by soft diagonal stripes.
TextureRef mainImage(const Rgba& colour) {
    constexpr int kWidth = 320, kHeight = 180;
    std::array<std::array<Rgba, 2>, kHeight> rows;  // each row's plain and striped colour
    for (int row = 0; row < kHeight; ++row) {
        const float fade = 0.15f + 0.45f * (static_cast<float>(row) + 0.5f) / kHeight;
        rows[static_cast<std::size_t>(row)] = {mix(colour, kWhite, fade), mix(colour, kWhite, fade + 0.1f)};
    }
    return paintedTexture(kWidth, kHeight, [&](float x, float y) {
        const bool stripe = static_cast<int>((x * kWidth / kHeight + y) * 6.0f) % 2 == 0;
        return rows[static_cast<std::size_t>(y * kHeight)][stripe ? 1 : 0];
    });
}

// A round badge of the colour with a white ring, on a clear ground.
TextureRef icon(const Rgba& colour) {
    return paintedTexture(64, 64, [&](float x, float y) {
        const float r = std::hypot(x - 0.5f, y - 0.5f);
        return r > 0.48f ? kClear : r > 0.4f ? colour : r > 0.3f ? kWhite : mix(colour, kWhite, 0.25f);
    });
}

// A small light-blue triangle pointing right, as the ad-choices mark looks.
TextureRef adChoicesLogo() {
    return paintedTexture(16, 16, [](float x, float y) {
        return std::abs(y - 0.5f) < 0.5f * (1 - x) && x > 0.15f ? Rgba{0, 174, 239, 255} : kClear;
    });
}

// Textures never change once made, so every ad of a colour shares them; a colour's are made
// when its first ad is, on whichever thread loads it.
struct ColourTextures {
    TextureRef image;
    TextureRef icon;
};

ColourTextures texturesFor(int serial) {
    static std::mutex mutex;
    static std::array<ColourTextures, kPalette.size()> made;
    const std::size_t i = static_cast<std::size_t>(serial) % kPalette.size();
    const std::lock_guard lock(mutex);
    if (!made[i].image) made[i] = {mainImage(kPalette[i]), icon(kPalette[i])};
    return made[i];
}

}  // namespace

std::string testAdLabel(std::string_view network, std::string_view kind, int serial) {
    return "Test Ad: " + std::string(network) + " " + std::string(kind) + " #" + std::to_string(serial);
}

NativeAdContent testNativeAdContent(int serial) {
    static const TextureRef logo = adChoicesLogo();
    const ColourTextures textures = texturesFor(serial);
    NativeAdContent content{
        .images = {textures.image},
        .icon = textures.icon,
        .adChoicesLogo = logo,
        .headline = "Test Ad: native headline #" + std::to_string(serial),
        .callToAction = "Test Ad: Install",
        .advertiser = "Test Ad: Sim Advertiser",
    };
    if (serial % kNoImageEvery == kNoImageAt) content.images.clear();
    return content;
}

}  // namespace ads::sdk

#include "ads/sdk/sim_creatives.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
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

TextureRef solidTexture(int width, int height, const Rgba& colour) {
    auto texture = std::make_shared<Texture>();
    texture->width = width;
    texture->height = height;
    texture->rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * colour.size());
    for (std::size_t byte = 0; byte < texture->rgba.size(); ++byte) texture->rgba[byte] = colour[byte % colour.size()];
    return texture;
}

// Textures never change once made, so every ad of a colour shares them.
struct ColourTextures {
    TextureRef image;
    TextureRef icon;
};

const ColourTextures& texturesFor(int serial) {
    static const auto textures = [] {
        std::array<ColourTextures, kPalette.size()> made;
        for (std::size_t i = 0; i < kPalette.size(); ++i)
            made[i] = {solidTexture(320, 180, kPalette[i]), solidTexture(64, 64, kPalette[i])};
        return made;
    }();
    return textures[static_cast<std::size_t>(serial) % textures.size()];
}

}  // namespace

std::string testAdLabel(std::string_view network, std::string_view kind, int serial) {
    return "Test Ad: " + std::string(network) + " " + std::string(kind) + " #" + std::to_string(serial);
}

NativeAdContent testNativeAdContent(int serial) {
    static const TextureRef adChoicesLogo = solidTexture(16, 16, {255, 255, 255, 255});
    const ColourTextures& textures = texturesFor(serial);
    return {
        .images = {textures.image},
        .icon = textures.icon,
        .adChoicesLogo = adChoicesLogo,
        .headline = "Test Ad: native headline #" + std::to_string(serial),
        .callToAction = "Test Ad: Install",
        .advertiser = "Test Ad: Sim Advertiser",
    };
}

}  // namespace ads::sdk

#pragma once
// Textures of the game's SVG art, rasterised at the size they are shown and kept until the
// window's scale changes. Art that is missing or broken is shown as the placeholder
// (common/placeholder.svg, else a magenta checker) and reported once per file on stderr.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/vec.hpp"
#include "frontend/raster_size.hpp"
#include "frontend/view_order.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace frontend {

class ArtCache {
public:
    ArtCache(SDL_Renderer* renderer, std::string artFolder);
    ~ArtCache();
    ArtCache(const ArtCache&) = delete;
    ArtCache& operator=(const ArtCache&) = delete;

    // `art` is a path relative to the art folder: an SVG, rasterised at `size`, or a bitmap
    // (PNG...) at its own size. Never null unless the renderer fails.
    SDL_Texture* texture(const std::string& art, RasterSize size);
    // The placeholder, for sprites that name no art at all; `what` says which, for the warning.
    SDL_Texture* placeholder(const std::string& what, RasterSize size);
    // The file's own width/height ratio, or nothing when it states no size.
    std::optional<float> aspect(const std::string& art);

    // Drops every raster when the pixels per world unit change.
    void setPixelsPerUnit(float pixelsPerUnit);

private:
    // Found by a view of the name, so a steady frame looks textures up without allocating.
    using Key = std::tuple<std::string, int, int>;
    using Lookup = std::tuple<std::string_view, int, int>;
    SDL_Texture* bitmap(const std::string& art, RasterSize size);
    SDL_Texture* placeholderTexture(RasterSize size);
    void warnOnce(const std::string& what, const std::string& message);
    void clear();

    SDL_Renderer* renderer_;
    std::string folder_;
    float pixelsPerUnit_ = 0;
    std::map<Key, SDL_Texture*, ViewOrder<Lookup>> textures_;
    std::map<std::pair<int, int>, SDL_Texture*> placeholders_;
    std::map<std::string, std::optional<float>> aspects_;
    std::set<std::string> warned_;
    long long pixels_ = 0;
};

}  // namespace frontend

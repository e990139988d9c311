/*
 * Turns art names and sizes into SDL textures and hands the same one back on later lookups. A
 * lookup stamps the entry with the current scene and frame, and drop and dropOtherMidPlaySizes use
 * those stamps to choose what to destroy. A missing SVG is drawn on the spot, asked of the worker
 * under Ahead, or covered by another size while deferring and asked for later. The worker hands
 * back plain rasters; keepRaster makes the textures, called from texture or takeAhead. asked_ has
 * to match what the worker still owes, so an entry leaves it when its raster is taken or
 * withdrawn.
 */
#include "frontend/art_cache.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <limits>
#include <thread>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/content_path.hpp"
#include "frontend/image.hpp"
#include "frontend/svg_raster.hpp"

namespace frontend {
namespace {

// About 256 MB of textures; past that the cache starts afresh rather than grow without end.
constexpr long long kMaxPixels = 64LL * 1024 * 1024;
const char* const kPlaceholderArt = "common/placeholder.svg";

bool isSvg(std::string_view art) { return art.ends_with(".svg"); }

}  // namespace

// Half the reported cores, held to between 1 and 3: 4 cores give 2 threads, 16 give 3, and an
// unknown count, reported as 0, gives 1.
std::size_t ArtCache::rasterThreads() { return std::clamp<std::size_t>(std::thread::hardware_concurrency() / 2, 1, 3); }

// The art folder is the content's art/, and what it holds is read only inside the content.
ArtCache::ArtCache(SDL_Renderer* renderer, std::string artFolder)
    : renderer_(renderer),
      folder_(std::move(artFolder)),
      content_(std::filesystem::path(folder_).parent_path().string()) {}

ArtCache::~ArtCache() { clear(); }

void ArtCache::clear() {
    for (auto& [key, entry] : textures_) SDL_DestroyTexture(entry.texture);
    for (auto& [key, t] : placeholders_) SDL_DestroyTexture(t);
    textures_.clear();
    placeholders_.clear();
    pixels_ = 0;
}

void ArtCache::dropUnusedByScene() {
    if (defer_)
        dropPending_ = true;
    else
        drop();
}

// Keeps the entries looked up since the last startScene. Placeholder textures are held apart and
// are not dropped here.
void ArtCache::drop() {
    dropPending_ = false;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.scene == scene_) {
            ++it;
            continue;
        }
        SDL_DestroyTexture(it->second.texture);
        pixels_ -= it->second.pixels;
        it = textures_.erase(it);
    }
}

SDL_Texture* ArtCache::texture(std::string_view art, RasterSize size) {
    if (!isSvg(art)) return bitmap(art, size);
    const Lookup key{art, size.width, size.height};
    if (auto it = textures_.find(key); it != textures_.end()) return keep(it->second).texture;
    if (warned_.find(art) != warned_.end()) return placeholderTexture(size);
    if (defer_)
        if (SDL_Texture* t = standIn(art, size)) return t;

    const std::string path = folder_ + "/" + std::string(art);
    // A path outside the content becomes a failed raster before the worker can be asked for it, so
    // it is warned about like a broken file.
    if (std::string outside = engine::leadsOutside(content_, path); !outside.empty()) {
        Raster refused{std::nullopt, std::move(outside)};
        return keepRaster(art, size, refused, false);
    }
    const auto asked = asked_.find(key);
    if (ahead_) {
        if (asked == asked_.end()) {
            asked_.emplace(Key{std::string(art), size.width, size.height}, makingDeferred_);
            worker_.ask(path, size, makingDeferred_ || soon_);
        }
        return nullptr;
    }
    // The art is wanted now: the worker's raster is used if it gives one, otherwise the art is
    // drawn here while the caller waits.
    std::optional<Raster> raster;
    bool midPlay = false;
    if (asked != asked_.end()) {
        midPlay = asked->second;
        asked_.erase(asked);
        raster = worker_.withdraw(path, size);
    }
    if (!raster) raster = rasteriseSvg(path, size.width, size.height);
    return keepRaster(art, size, *raster, midPlay);
}

SDL_Texture* ArtCache::keepRaster(std::string_view art, RasterSize size, Raster& raster, bool midPlay) {
    ++rasterisations_;
    if (!raster.image) {
        warnOnce(std::string(art),
                 "art file " + folder_ + "/" + std::string(art) + " cannot be drawn (" + raster.error + ")");
        return placeholderTexture(size);
    }
    // The total is tested before the new texture is added. With textures of 1024 by 1024, 64 of
    // them equal the limit and a 65th is still added; the 66th clears the cache first.
    if (pixels_ > kMaxPixels) clear();
    SDL_Texture* t = makeTexture(renderer_, *raster.image);
    if (t) {
        const long long pixels = static_cast<long long>(size.width) * size.height;
        textures_.emplace(Key{std::string(art), size.width, size.height}, Entry{t, scene_, pixels, frame_, midPlay});
        pixels_ += pixels;
        if (midPlay) dropOtherMidPlaySizes(art, size);
    }
    return t;
}

void ArtCache::takeAhead(std::chrono::steady_clock::time_point deadline) {
    while (!asked_.empty() && std::chrono::steady_clock::now() < deadline) {
        std::optional<RasterWorker::Done> done = worker_.take(deadline);
        if (!done) return;
        // The path was built as folder, slash and name, so cutting the folder's length plus one
        // gives the name back: art/car.svg under the folder art becomes car.svg.
        const std::string_view art = std::string_view(done->path).substr(folder_.size() + 1);
        const auto asked = asked_.find(Lookup{art, done->size.width, done->size.height});
        const bool midPlay = asked->second;
        asked_.erase(asked);
        keepRaster(art, done->size, done->raster, midPlay);
    }
}

SDL_Texture* ArtCache::standIn(std::string_view art, RasterSize size) {
    Entry* nearest = nullptr;
    int distance = 0;
    // The smallest int as width starts the walk at the art's first entry. For a wanted 100 by 50,
    // a held 80 by 40 is at distance 30 and beats 200 by 100 at 150; on a tie the first found
    // stays.
    for (auto it = textures_.lower_bound(Lookup{art, std::numeric_limits<int>::min(), 0});
         it != textures_.end() && std::get<0>(it->first) == art; ++it) {
        const int d = std::abs(std::get<1>(it->first) - size.width) + std::abs(std::get<2>(it->first) - size.height);
        if (!nearest || d < distance) {
            nearest = &it->second;
            distance = d;
        }
    }
    if (!nearest) return nullptr;
    const auto wanted = std::find_if(deferred_.begin(), deferred_.end(), [&](const auto& d) { return d.first == art; });
    if (wanted == deferred_.end())
        deferred_.emplace_back(std::string(art), size);
    else
        wanted->second = size;
    return keep(*nearest).texture;
}

void ArtCache::askDeferred() {
    if (dropPending_) drop();
    const Ahead ahead(*this);
    makingDeferred_ = true;
    for (const auto& [art, size] : deferred_)
        if (texture(art, size)) dropOtherMidPlaySizes(art, size);
    makingDeferred_ = false;
    deferred_.clear();
}

// A scene's own sizes stay for the scene: another object may be shown at one of them later.
void ArtCache::dropOtherMidPlaySizes(std::string_view art, RasterSize kept) {
    for (auto it = textures_.lower_bound(Lookup{art, std::numeric_limits<int>::min(), 0});
         it != textures_.end() && std::get<0>(it->first) == art;) {
        const Entry& entry = it->second;
        // Rasters looked up in this frame, the kept size and sizes not made through askDeferred
        // all stay.
        if (!entry.midPlay || entry.frame == frame_ ||
            RasterSize{std::get<1>(it->first), std::get<2>(it->first)} == kept) {
            ++it;
            continue;
        }
        SDL_DestroyTexture(entry.texture);
        pixels_ -= entry.pixels;
        it = textures_.erase(it);
    }
}

// Bitmaps (PNG and the like, as ad images may be) are loaded once at their own size.
SDL_Texture* ArtCache::bitmap(std::string_view art, RasterSize size) {
    if (auto it = textures_.find(Lookup{art, 0, 0}); it != textures_.end()) return keep(it->second).texture;
    if (warned_.find(art) != warned_.end()) return placeholderTexture(size);
    const std::string path = folder_ + "/" + std::string(art);
    const std::string outside = engine::leadsOutside(content_, path);
    SDL_Texture* t = outside.empty() ? IMG_LoadTexture(renderer_, path.c_str()) : nullptr;
    if (!t) {
        warnOnce(std::string(art), "image file " + path + " cannot be drawn (" +
                                       (outside.empty() ? std::string(IMG_GetError()) : outside) + ")");
        return placeholderTexture(size);
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    // Keyed at 0 by 0, so a bitmap is found whatever size is asked for, and counted as no pixels
    // towards the limit.
    textures_.emplace(Key{std::string(art), 0, 0}, Entry{t, scene_, 0});
    return t;
}

SDL_Texture* ArtCache::placeholder(const std::string& what, RasterSize size) {
    warnOnce(what, what + " names no art");
    return placeholderTexture(size);
}

SDL_Texture* ArtCache::placeholderTexture(RasterSize size) {
    const std::pair<int, int> key{size.width, size.height};
    if (auto it = placeholders_.find(key); it != placeholders_.end()) return it->second;
    ++rasterisations_;
    Raster raster = rasterise(folder_ + "/" + kPlaceholderArt, size);
    SDL_Texture* t = makeTexture(renderer_, raster.image ? *raster.image : magentaChecker(size.width, size.height));
    if (t) placeholders_[key] = t;
    return t;
}

std::optional<float> ArtCache::aspect(std::string_view art) {
    if (auto it = aspects_.find(art); it != aspects_.end()) return it->second;
    const std::string path = folder_ + "/" + std::string(art);
    const auto size = engine::leadsOutside(content_, path).empty() ? svgSize(path) : std::nullopt;
    // The entry is made even when no size was found, so an unreadable file is not looked at again.
    auto& entry = aspects_[std::string(art)];
    if (size) entry = size->x / size->y;
    return entry;
}

Raster ArtCache::rasterise(const std::string& path, RasterSize size) const {
    if (std::string outside = engine::leadsOutside(content_, path); !outside.empty()) return {std::nullopt, outside};
    return rasteriseSvg(path, size.width, size.height);
}

void ArtCache::warnOnce(const std::string& what, const std::string& message) {
    // warned_ is also what texture and bitmap consult before trying a file, so adding an art name
    // here stops later attempts at any size.
    if (!warned_.insert(what).second) return;
    std::cerr << "tinkerlane: warning: " << message << "; showing the placeholder\n";
}

}  // namespace frontend

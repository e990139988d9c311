#pragma once
// Textures of the game's SVG art, rasterised at the size they are shown and kept while a scene
// uses them (see startScene). Art that is missing or broken is shown as the placeholder
// (common/placeholder.svg, else a magenta checker) and reported once per file on stderr; so is
// art that a link leads out of the content folder.

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/vec.hpp"
#include "frontend/raster_size.hpp"
#include "frontend/raster_worker.hpp"
#include "frontend/svg_raster.hpp"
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
    // (PNG...) at its own size. Never null unless the renderer fails, or ahead (see Ahead).
    SDL_Texture* texture(std::string_view art, RasterSize size);
    // The placeholder, for sprites that name no art at all; `what` says which, for the warning.
    SDL_Texture* placeholder(const std::string& what, RasterSize size);
    // The file's own width/height ratio, or nothing when it states no size.
    std::optional<float> aspect(std::string_view art);
    // SVG rasterisations so far, placeholders included.
    long long rasterisations() const { return rasterisations_; }
    // The rasters held now.
    std::size_t rasters() const { return textures_.size(); }

    // A scene's art is all looked up in its first frame (with the overlays' over it); what that
    // frame did not look up belongs to scenes gone and is dropped then, so that a long play holds
    // about two scenes' art, not every scene's.
    void startScene() { ++scene_; }
    void dropUnusedByScene();

    // While on, a raster missing mid-play (an object scaled to a new size) is stood in for by the
    // nearest size of the same art already made, and made later through askDeferred(), in a
    // frame's spare time; so are the rasters dropped let go of, which takes a millisecond for a
    // background. The window defers; headless pictures do not, so theirs stay exact.
    void setDeferMissing(bool defer) { defer_ = defer; }
    // Lets go of what was dropped, then asks the raster worker for the rasters stood in for so
    // far, before any art asked ahead (takeAhead makes their textures): for each art only the size
    // wanted last, as an object scaled in passes through many. Sizes made so before it that the
    // last frame did not draw are let go of as the new one is made.
    void askDeferred();
    // At the start of each painted frame: what is looked up from then on is what it draws.
    void startFrame() { ++frame_; }
    // Within its life, missing art is rasterised at once even where deferring: a scene's art as
    // it loads, and the next scene's ahead.
    class AtOnce {
    public:
        explicit AtOnce(ArtCache& cache) : cache_(cache), was_(cache.defer_) { cache.defer_ = false; }
        ~AtOnce() { cache_.defer_ = was_; }
        AtOnce(const AtOnce&) = delete;
        AtOnce& operator=(const AtOnce&) = delete;

    private:
        ArtCache& cache_;
        bool was_;
    };
    // Within its life, missing SVG art is asked of the raster worker and not waited for (texture
    // gives null): the next scene's art, made while this one plays. Art asked for so and wanted
    // at once later is taken from the worker rather than drawn twice.
    // `soon`: the art is wanted within a few frames (a scene about to be drawn first), and drawn
    // on all of the worker's threads.
    class Ahead {
    public:
        explicit Ahead(ArtCache& cache, bool soon = false) : atOnce_(cache), cache_(cache) {
            cache.ahead_ = true;
            cache.soon_ = soon;
        }
        ~Ahead() { cache_.ahead_ = cache_.soon_ = false; }
        Ahead(const Ahead&) = delete;
        Ahead& operator=(const Ahead&) = delete;

    private:
        AtOnce atOnce_;
        ArtCache& cache_;
    };
    // Makes textures of the rasters the worker has done, waiting for more until `deadline` while
    // any are still asked for.
    void takeAhead(std::chrono::steady_clock::time_point deadline);

private:
    // Found by a view of the name, so a steady frame looks textures up without allocating.
    using Key = std::tuple<std::string, int, int>;
    using Lookup = std::tuple<std::string_view, int, int>;
    SDL_Texture* bitmap(std::string_view art, RasterSize size);
    SDL_Texture* standIn(std::string_view art, RasterSize size);
    SDL_Texture* placeholderTexture(RasterSize size);
    // The texture of a raster just made, kept; null (with a warning) where it could not be drawn.
    SDL_Texture* keepRaster(std::string_view art, RasterSize size, Raster& raster, bool midPlay);
    Raster rasterise(const std::string& path, RasterSize size) const;  // none for a file outside the content
    void warnOnce(const std::string& what, const std::string& message);
    // Threads for the raster worker: a scene's first frame waits for all of its art, while frames
    // drawn meanwhile want a core of their own.
    static std::size_t rasterThreads();
    void clear();
    void drop();

    SDL_Renderer* renderer_;
    std::string folder_;
    std::string content_;
    struct Entry {
        SDL_Texture* texture;
        unsigned scene;  // the last scene that looked it up
        long long pixels;
        std::uint64_t frame = 0;  // and the last frame
        bool midPlay = false;     // asked for by askDeferred
    };
    Entry& keep(Entry& entry) {
        entry.scene = scene_;
        entry.frame = frame_;
        return entry;
    }
    void dropOtherMidPlaySizes(std::string_view art, RasterSize kept);
    std::map<Key, Entry, ViewOrder<Lookup>> textures_;
    unsigned scene_ = 0;
    std::uint64_t frame_ = 0;
    bool defer_ = false;
    bool ahead_ = false, soon_ = false;
    RasterWorker worker_{rasterThreads()};
    std::map<Key, bool, ViewOrder<Lookup>> asked_;  // of the worker, not yet taken; whether mid-play
    bool makingDeferred_ = false;
    bool dropPending_ = false;
    std::vector<std::pair<std::string, RasterSize>> deferred_;
    std::map<std::pair<int, int>, SDL_Texture*> placeholders_;
    std::map<std::string, std::optional<float>, std::less<>> aspects_;
    std::set<std::string, std::less<>> warned_;
    long long pixels_ = 0;
    long long rasterisations_ = 0;
};

}  // namespace frontend

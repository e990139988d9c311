/*
 * Paints one frame, and spends spare time making art that coming frames will need. paint()
 * blackens what the scene will not cover, confines the renderer to the letterboxed view, then
 * draws the scene and the overlays over it. The view size it leaves in viewport_ is what
 * prepareAhead() works to, so that art is asked for at the scale last painted. That work can stop
 * at a deadline: counters kept between calls let the next one carry on where it stopped.
 */
#include "frontend/frame_painter.hpp"

#include <algorithm>
#include <chrono>

#include <SDL.h>

#include "engine/scene_error.hpp"
#include "frontend/ahead_canvas.hpp"
#include "frontend/overlay_canvas.hpp"

namespace frontend {

// Members are built in the order the header declares them, and later ones take earlier ones: text_
// takes fonts_, and scene_ takes art_, text_ and buffers_. Their declarations must stay in that
// order.
FramePainter::FramePainter(SDL_Renderer* renderer, const std::string& contentFolder, SDL_Surface* surface)
    : renderer_(renderer),
      buffers_(renderer, surface),
      art_(renderer, contentFolder + "/art"),
      fonts_({contentFolder + "/fonts", kSystemFontFolder}),
      text_(renderer, fonts_),
      scene_(renderer, art_, text_, &buffers_) {}

ViewRect FramePainter::paint(const engine::Engine& engine, int width, int height, std::span<Overlay* const> overlays) {
    art_.startFrame();
    buffers_.beginFrame();
    // The last paint left the viewport and clip on its view. The bars lie outside it and are given
    // in output pixels, so both are lifted before filling.
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    const ViewRect view = letterbox(width, height, engine.camera().aspect);
    // The scene draws all of its view, so only the bars need clearing; all of an output new to us,
    // whose pixels may be anything (their alpha too, which blending keeps).
    if (clearedSize_ != std::pair{width, height} || view.w <= 0 || view.h <= 0) {
        SDL_RenderClear(renderer_);
        clearedSize_ = {width, height};
    } else {
        for (const ViewRect& bar : letterboxBars(width, height, view)) {
            const SDL_Rect rect{bar.x, bar.y, bar.w, bar.h};
            if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer_, &rect);
        }
    }
    // Returning here leaves viewport_ at the last usable size, so art made ahead keeps its scale
    // while the output is too small to draw.
    if (view.w <= 0 || view.h <= 0) return view;
    const SDL_Rect rect{view.x, view.y, view.w, view.h};
    SDL_RenderSetViewport(renderer_, &rect);
    const SDL_Rect clip{0, 0, view.w, view.h};  // relative to the viewport
    SDL_RenderSetClipRect(renderer_, &clip);

    const engine::Vec2 viewport{static_cast<float>(view.w), static_cast<float>(view.h)};
    viewport_ = viewport;
    const bool sceneStarted = scene_.draw(engine, viewport);
    SdlOverlayCanvas canvas(renderer_, text_, art_, engine.collections(), viewport, &buffers_);
    for (Overlay* overlay : overlays) overlay->draw(canvas);
    // Only once the overlays, drawn over every scene, have looked up their art for this one too.
    if (sceneStarted) art_.dropUnusedByScene();
    return view;
}

// Works the view out as paint() does instead of reading viewport_, since no paint need have
// happened yet.
void FramePainter::prepareFirst(const engine::Engine& engine, int width, int height) {
    const ViewRect view = letterbox(width, height, engine.camera().aspect);
    if (view.w <= 0 || view.h <= 0) return;
    const ArtCache::Ahead asking(art_, true);
    scene_.prepareArt(engine, ViewMapping{engine.camera(), {static_cast<float>(view.w), static_cast<float>(view.h)}});
}

void FramePainter::prepareAhead(const engine::Engine& engine, double seconds, std::span<const int> next,
                                std::span<const SpriteSwaps> swaps, std::span<Overlay* const> overlays) {
    // One deadline covers both asking and taking: time spent in askAhead() is no longer there for
    // takeAhead().
    const auto deadline =
        std::chrono::steady_clock::now() +
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
    art_.askDeferred();
    askAhead(engine, deadline, next, swaps, overlays);
    art_.takeAhead(deadline);
}

void FramePainter::askAhead(const engine::Engine& engine, std::chrono::steady_clock::time_point deadline,
                            std::span<const int> next, std::span<const SpriteSwaps> swaps,
                            std::span<Overlay* const> overlays) {
    // Lives until any of the returns below, so it is gone before prepareAhead() goes on to
    // takeAhead().
    const ArtCache::Ahead asking(art_);
    if (viewport_.y <= 0) return;
    // Compared by load and not by scene index, so reloading the same scene starts over too.
    // Emptying overlaysMadeFor_ makes the overlays prepare again just below.
    if (swapsLoad_ != engine.sceneLoadFrame()) {
        swapsLoad_ = engine.sceneLoadFrame();
        overlaysMadeFor_ = {};
        swapsMade_ = 0;
    }
    if (overlaysMadeFor_ != viewport_) {
        overlaysMadeFor_ = viewport_;
        AheadCanvas canvas(text_, art_, engine.collections(), viewport_);
        for (Overlay* overlay : overlays) overlay->prepare(canvas);
    }
    const float pixelsPerUnit = ViewMapping{engine.camera(), viewport_}.pixelsPerUnit();
    std::size_t index = 0;
    for (const SpriteSwaps& sprite : swaps)
        for (const std::string_view name : sprite.names) {
            // Counts names across all sprites, passing over those done in earlier calls. With
            // sprites of 3 and 2 names and swapsMade_ at 4, work resumes at the second sprite's
            // second name. The swaps must therefore keep their order during one load.
            if (index++ < swapsMade_) continue;
            if (std::chrono::steady_clock::now() >= deadline) return;
            scene_.prepareSwap(engine, sprite.object, name, pixelsPerUnit);
            ++swapsMade_;
        }
    const int following = engine.sceneIndex() + 1;
    if (next.empty()) next = {&following, 1};
    // Scenes no longer expected give up their data; one that is named again later is read and
    // prepared from its first object.
    std::erase_if(ahead_, [&](const Ahead& a) { return std::find(next.begin(), next.end(), a.scene) == next.end(); });
    for (const int scene : next) {
        if (scene < 0 || scene >= engine.sceneCount() || scene == engine.sceneIndex()) continue;
        Ahead& a = ahead(engine, scene);
        if (!a.data) continue;
        while (a.next < a.data->objects.size()) {
            // Checked before each object, so a call can overrun by the one in hand; a.next then
            // marks where the following call resumes.
            if (std::chrono::steady_clock::now() >= deadline) return;
            scene_.prepare(a.data->objects[a.next++], {1, 1}, engine.collections(), a.pixelsPerUnit);
        }
    }
}

// The scene's file is read once, and its art prepared again from the start when the view's scale changes.
FramePainter::Ahead& FramePainter::ahead(const engine::Engine& engine, int scene) {
    auto it = std::find_if(ahead_.begin(), ahead_.end(), [scene](const Ahead& a) { return a.scene == scene; });
    // The entry stays even when reading fails, so a broken file is not read again on every call
    // while its scene is still expected.
    if (it == ahead_.end()) {
        Ahead& a = ahead_.emplace_back();
        a.scene = scene;
        try {
            a.data = engine.readScene(scene);
        } catch (const engine::SceneError&) {
            a.data.reset();  // reported when the scene itself loads
        }
        // Adding the entry may have moved the vector's storage, so the iterator found above cannot
        // be used.
        it = ahead_.end() - 1;
    }
    const float pixelsPerUnit = it->data ? ViewMapping{it->data->camera, viewport_}.pixelsPerUnit() : 0;
    // A new entry holds scale 0, so its first visit sets the scale. An entry without data stays at
    // 0 and is left alone.
    if (pixelsPerUnit != it->pixelsPerUnit) {
        it->pixelsPerUnit = pixelsPerUnit;
        it->next = 0;
    }
    return *it;
}

}  // namespace frontend

/*
 * Draws debugging aids over the view, outlines first and a text panel in the corner at 0, 0 last,
 * so that the panel covers them. Outlines start as world positions and go through one view mapping
 * built from the camera for each draw, while the panel is laid out directly in viewport pixels.
 * The frame rate is gathered separately as frames are presented, also while the overlay is hidden.
 */
#include "frontend/debug_overlay.hpp"

#include <array>
#include <cmath>

#include <SDL.h>

#include "frontend/quad.hpp"
#include "frontend/view_mapping.hpp"

namespace frontend {
namespace {

constexpr engine::Colour kColliderColour{0.2f, 1, 0.3f, 1};
constexpr engine::Colour kTargetColour{1, 0.3f, 0.9f, 1};
constexpr engine::Colour kPanelColour{0, 0, 0, 0.6f};
constexpr float kLinkMarker = 4;  // pixels, half the side of the square on a part's tested point

bool inside(const engine::Bounds& b, engine::Vec3 p) {
    return p.x >= b.min.x && p.x <= b.max.x && p.y >= b.min.y && p.y <= b.max.y;
}

// The corners go round the edge, since strokePolygon joins neighbours; another order would draw
// diagonals. Depth is dropped.
Corners boundsCorners(const ViewMapping& view, const engine::Bounds& b) {
    return {view.toView({b.min.x, b.max.y, 0}), view.toView({b.max.x, b.max.y, 0}), view.toView({b.max.x, b.min.y, 0}),
            view.toView({b.min.x, b.min.y, 0})};
}

Corners square(engine::Vec2 centre, float half) {
    return {{{centre.x - half, centre.y - half},
             {centre.x + half, centre.y - half},
             {centre.x + half, centre.y + half},
             {centre.x - half, centre.y + half}}};
}

}  // namespace

// A hit from topmostHit wins even where another sprite is drawn over it. The fallback tests
// upright bounds, so the empty corners of a turned sprite's box count too.
std::string objectUnderPointer(const engine::Engine& engine) {
    const engine::Vec3 world = engine.pointerWorld();
    if (const engine::GameObject* hit = engine.topmostHit({world.x, world.y})) return hit->name();
    const engine::GameObject* best = nullptr;
    for (const auto& object : engine.objects()) {
        if (!object->sprite || object->sprite->collection.empty() || object->dying()) continue;
        // The best so far gives way only to an object drawn after it, so the order of the list
        // does not matter.
        if (inside(object->rendererBounds(), world) && (!best || engine::Engine::drawsBefore(*best, *object)))
            best = object.get();
    }
    return best ? best->name() : std::string();
}

// Averages over at least half a second, so the figure stays readable: 30 frames in 0.5 s give 60.
// It is 0 until the first such window ends.
void DebugOverlay::framePresented(double realDt) {
    ++frames_;
    window_ += realDt;
    if (window_ >= 0.5) {
        fps_ = frames_ / window_;
        frames_ = 0;
        window_ = 0;
    }
}

// Moves `y` down by the height drawn; text without a texture leaves it alone, and the next line
// takes its place.
void DebugOverlay::line(const std::string& text, float x, float& y, float size) {
    const TextTexture t = text_.get(text, FontFace::Regular, static_cast<int>(std::lround(size)));
    if (!t.texture) return;
    const float w = static_cast<float>(t.width), h = static_cast<float>(t.height);
    drawQuad(renderer_, t.texture, {{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}}, engine::kWhite);
    y += h;
}

void DebugOverlay::draw(const engine::Engine& engine, engine::Vec2 viewport) {
    if (!shown_) return;
    const ViewMapping view{engine.camera(), viewport};
    for (const auto& object : engine.objects()) {
        if (object->dying()) continue;
        if (object->collider) {
            const engine::BoxCollider& box = *object->collider;
            // The offset is the box's centre: offset 1 and size 4 span -1 to 3. The world matrix
            // then turns and scales the box with its object.
            const Corners c =
                view.corners(object->worldMatrix(), box.offset.x - box.size.x / 2, box.offset.y - box.size.y / 2,
                             box.offset.x + box.size.x / 2, box.offset.y + box.size.y / 2);
            strokePolygon(renderer_, c, kColliderColour);
        } else if (object->button && object->sprite) {  // a button without a collider is hit by its sprite
            strokePolygon(renderer_, boundsCorners(view, object->rendererBounds()), kColliderColour);
        }
        if (object->sprite && object->name().starts_with("rect"))
            strokePolygon(renderer_, boundsCorners(view, object->rendererBounds()), kTargetColour);
    }
    if (dropLinks_) {
        links_.clear();
        dropLinks_(engine, links_);
        for (const DropLink& link : links_) {
            const engine::Vec2 from = view.toView(link.part);
            const engine::Vec2 to = view.toView(
                {(link.target.min.x + link.target.max.x) / 2, (link.target.min.y + link.target.max.y) / 2, 0});
            strokePolygon(renderer_, std::array<engine::Vec2, 2>{from, to}, kTargetColour);
            strokePolygon(renderer_, square(from, kLinkMarker), kTargetColour);
        }
    }

    // A view 1080 pixels high gets text of 27 pixels and a margin of 13.5; below 480 the text
    // stays at 12.
    const float size = std::max(12.0f, viewport.y / 40), margin = size / 2;
    const int pixels = static_cast<int>(std::lround(size));
    const std::string under = objectUnderPointer(engine);
    lines_ = {"pointer: " + (under.empty() ? std::string("-") : under),
              "tweens: " + std::to_string(engine.runningTweens()),
              "routines: " + std::to_string(engine.runningRoutines()),
              "fps: " + std::to_string(static_cast<int>(std::lround(fps_))), rendererLabel_};
    // The panel is as wide as its widest line, however long a name or the renderer's label is.
    float width = 0, height = 0;
    // Empty lines are skipped here and when drawing alike, or the panel's height would not fit its
    // text.
    for (const std::string& text : lines_) {
        if (text.empty()) continue;
        const auto [w, h] = text_.measure(text, FontFace::Regular, pixels);
        width = std::max(width, static_cast<float>(w));
        height += static_cast<float>(h);
    }
    const float right = width + 2 * margin, bottom = height + 2 * margin;
    const std::array<engine::Vec2, 4> panel{{{0, 0}, {right, 0}, {right, bottom}, {0, bottom}}};
    fillConvex(renderer_, panel, kPanelColour);
    float y = margin;
    for (const std::string& text : lines_)
        if (!text.empty()) line(text, margin, y, size);
}

}  // namespace frontend

/*
 * Each frame gathers the live, active objects in draw order, fills the background unless the first
 * thing drawn hides it, and then makes two passes over that order, with the hold ring between
 * them. Raster sizes come from the view's pixels per unit and the scale in an object's matrix. The
 * helpers that look up textures serve both preparing and drawing, so art made ahead is asked for
 * in the same way when it is drawn. `draw` sets the held button and the order anew each time,
 * before the helpers that read them run.
 */
#include "frontend/scene_drawer.hpp"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "frontend/hold_ring.hpp"
#include "frontend/pressed_look.hpp"
#include "frontend/quad.hpp"
#include "frontend/raster_size.hpp"

namespace frontend {
namespace {

// Adding 0.5 rounds where the cast alone would truncate: 0.5 becomes 128, and 1 becomes 255.5, cut
// to 255.
Uint8 byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); }

// World units: the lamps' size, and how far outside the button's drawing their centres run.
constexpr float kHoldLampSize = 0.24f, kHoldLampMargin = 0.2f;

// Lamps belong to no object of the scene; this sprite, built on first use, lets them go through
// the same lookup as scene art.
const engine::Sprite& holdLampSprite() {
    static const engine::Sprite lamp = [] {
        engine::Sprite s;
        s.collection = kHoldLampCollection;
        s.name = kHoldLampName;
        s.size = {kHoldLampSize, kHoldLampSize};
        return s;
    }();
    return lamp;
}

// A dot counts only after the last slash: "v1.2/car" has no extension, "menu/car.png" has one.
bool hasExtension(std::string_view path) {
    const auto slash = path.find_last_of('/');
    const auto dot = path.find_last_of('.');
    return dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
}

// What the scene drawer draws of it first: a sprite that shows, or particles.
bool drawsAnything(const engine::GameObject& object) {
    // Images and texts do not count here, as they are drawn in the later pass.
    return (object.sprite && !object.sprite->collection.empty() && object.sprite->colour.a > 0) ||
           (object.particles && !object.particles->particles.empty());
}

}  // namespace

std::string imageArt(const std::string& texture) { return hasExtension(texture) ? texture : texture + ".svg"; }

engine::Vec2 fitInside(engine::Vec2 box, float aspect) {
    // Written as a negation so that a NaN aspect, like zero or a negative one, returns the box
    // unchanged.
    if (!(aspect > 0) || box.y <= 0) return box;
    // In a box of 4 by 2, aspect 1 gives 2 by 2 and aspect 4 gives 4 by 1.
    return box.x / box.y > aspect ? engine::Vec2{box.y * aspect, box.y} : engine::Vec2{box.x, box.x / aspect};
}

SceneDrawer::SceneDrawer(SDL_Renderer* renderer, ArtCache& art, TextCache& text, CopyBuffers* buffers)
    : renderer_(renderer), buffers_(buffers), art_(art), text_(text), bitmaps_(renderer), particles_(renderer, art) {}

bool SceneDrawer::draw(const engine::Engine& engine, engine::Vec2 viewport) {
    const ViewMapping view{engine.camera(), viewport};
    // Raster sizes depend on pixels per unit, so a change of it counts like a new scene.
    const bool prepared = engine.sceneLoadFrame() != preparedLoad_ || engine.sceneIndex() != preparedScene_ ||
                          view.pixelsPerUnit() != preparedPixelsPerUnit_;
    if (prepared) prepare(engine, view);

    held_ = engine.heldButton();
    order_.clear();
    for (const auto& object : engine.objects())
        if (!object->dying() && object->activeInHierarchy()) order_.push_back(object.get());
    engine.sortForDrawing(order_);

    // Only the first object that draws can replace the fill; anything later would leave the
    // objects beneath it over unfilled pixels.
    const auto first =
        std::find_if(order_.begin(), order_.end(), [](const engine::GameObject* o) { return drawsAnything(*o); });
    if (first == order_.end() || !coversView(engine, **first, view)) {
        const engine::Colour bg = engine.sceneData().background;
        // With blending off the fill replaces whatever the target held before.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, byte(bg.r), byte(bg.g), byte(bg.b), 255);
        SDL_RenderFillRect(renderer_, nullptr);
    }

    for (const engine::GameObject* object : order_) {
        if (object->sprite) drawSprite(engine, *object, view);
        if (object->particles) particles_.draw(*object, view);
    }
    drawHoldRing(engine, view);
    for (const engine::GameObject* object : order_) {
        if (object->image) drawImage(*object, view);
        if (object->text) drawText(*object, view);
    }
    // Comes after both passes, when every bitmap this frame shows has been looked up.
    bitmaps_.prune();
    return prepared;
}

void SceneDrawer::prepare(const engine::Engine& engine, const ViewMapping& view) {
    // These three values are what `draw` compares, so storing them keeps the next frame from
    // preparing again.
    preparedScene_ = engine.sceneIndex();
    preparedLoad_ = engine.sceneLoadFrame();
    preparedPixelsPerUnit_ = view.pixelsPerUnit();
    // A named local, so that it stays in force through `startScene` and all the lookups below.
    const ArtCache::AtOnce atOnce(art_);
    art_.startScene();
    prepareArt(engine, view);
}

// The textures returned are dropped, as is `drawn`: the lookups are made only so that the art is
// ready later.
void SceneDrawer::prepareArt(const engine::Engine& engine, const ViewMapping& view) {
    for (const auto& object : engine.objects()) {
        if (object->dying()) continue;
        const engine::Vec2 scale = axisScale(object->worldMatrix());
        engine::Vec2 drawn;
        if (object->sprite && !object->sprite->collection.empty())
            spriteTexture(*object->sprite, engine.collections(),
                          rasterSize(object->sprite->size, view.pixelsPerUnit(), scale));
        if (object->image) imageTexture(*object->image, view.pixelsPerUnit(), scale, drawn);
        if (object->particles) particles_.prepare(*object->particles, view.pixelsPerUnit());
        // The lamps' art is asked for through the button that needs it, at scale 1 as in
        // `drawHoldRing`, so both ask for the same size.
        if (object->button && object->button->hold > 0)
            spriteTexture(holdLampSprite(), engine.collections(),
                          rasterSize(holdLampSprite().size, view.pixelsPerUnit(), {1, 1}));
    }
}

void SceneDrawer::prepare(const engine::ObjectData& object, engine::Vec2 worldScale,
                          const engine::SpriteCollections& collections, float pixelsPerUnit) {
    // Scales multiply down the tree: a child at 0.5 under a parent at 2 is prepared at 1. The sign
    // is dropped because a mirrored object needs the same raster.
    const engine::Vec2 scale{std::abs(worldScale.x * object.scale.x), std::abs(worldScale.y * object.scale.y)};
    engine::Vec2 drawn;
    if (object.sprite && !object.sprite->collection.empty())
        spriteTexture(*object.sprite, collections, rasterSize(object.sprite->size, pixelsPerUnit, scale));
    if (object.image) imageTexture(*object.image, pixelsPerUnit, scale, drawn);
    if (object.particles) particles_.prepare(*object.particles, pixelsPerUnit);
    // The children get the combined scale, not the `worldScale` this call was given.
    for (const engine::ObjectData& child : object.children) prepare(child, scale, collections, pixelsPerUnit);
}

void SceneDrawer::prepareSwap(const engine::Engine& engine, std::string_view object, std::string_view name,
                              float pixelsPerUnit) {
    const engine::GameObject* found = engine.tryFind(object);
    // An object that is missing or has no art to swap is passed over silently.
    if (!found || !found->sprite || found->sprite->collection.empty()) return;
    // The name is changed on a copy, so the sprite in the scene keeps its present art.
    engine::Sprite swapped = *found->sprite;
    swapped.name.assign(name);
    spriteTexture(swapped, engine.collections(),
                  rasterSize(swapped.size, pixelsPerUnit, axisScale(found->worldMatrix())));
}

SDL_Texture* SceneDrawer::spriteTexture(const engine::Sprite& sprite, const engine::SpriteCollections& collections,
                                        RasterSize size) {
    // An empty path here means the collection has no art to give for the name; the placeholder
    // then takes the same size and carries both names in its label.
    const std::string& art = collections.art(sprite.collection, sprite.name);
    return art.empty()
               ? art_.placeholder("sprite '" + sprite.name + "' of collection '" + sprite.collection + "'", size)
               : art_.texture(art, size);
}

// `drawnSize` is the image's size in local units once its art's shape is kept.
SDL_Texture* SceneDrawer::imageTexture(const engine::CanvasImage& image, float pixelsPerUnit, engine::Vec2 scale,
                                       engine::Vec2& drawnSize) {
    // Set first, so that the caller has a size on every path, even when no texture is returned.
    drawnSize = image.size;
    // Pixels held in memory win over a texture path, and need no raster size since they come with
    // their own.
    if (image.pixels) {
        drawnSize =
            fitInside(image.size, static_cast<float>(image.pixels->width) / static_cast<float>(image.pixels->height));
        return bitmaps_.texture(image.pixels);
    }
    if (image.texture.empty()) return nullptr;
    // Repeats `imageArt` in a member string, whose buffer is reused, where calling that function
    // would build a new string each frame.
    imageArt_.assign(image.texture);
    if (!hasExtension(image.texture)) imageArt_ += ".svg";
    // An unknown aspect becomes 0, for which `fitInside` returns the whole box.
    drawnSize = fitInside(image.size, art_.aspect(imageArt_).value_or(0));
    return art_.texture(imageArt_, rasterSize(drawnSize, pixelsPerUnit, scale));
}

// The scene's background art, drawn first, mostly hides the whole view.
bool SceneDrawer::coversView(const engine::Engine& engine, const engine::GameObject& object, const ViewMapping& view) {
    // A false answer costs no more than a background fill, while a wrong true would leave old
    // pixels showing, so each doubtful case returns false.
    if (!object.sprite || object.sprite->collection.empty() || object.sprite->colour.a <= 0) return false;
    // `drawSprite` shifts a held sprite down, so the corners worked out below would not be those
    // drawn.
    if (held_ && (&object == held_ || object.isDescendantOf(*held_))) return false;  // drawn pressed
    const engine::Sprite& sprite = *object.sprite;
    const engine::Affine m = object.worldMatrix();
    SDL_Texture* texture =
        spriteTexture(sprite, engine.collections(), rasterSize(sprite.size, view.pixelsPerUnit(), axisScale(m)));
    // The pivot is a fraction of the size: a width of 4 with pivot 0.25 spans -1 to 3 around the
    // object's origin.
    const float x0 = -sprite.pivot.x * sprite.size.x, y0 = -sprite.pivot.y * sprite.size.y;
    return coversOpaquely(renderer_, texture, view.corners(m, x0, y0, x0 + sprite.size.x, y0 + sprite.size.y),
                          sprite.colour, buffers_, static_cast<int>(view.viewport.x),
                          static_cast<int>(view.viewport.y));
}

void SceneDrawer::drawSprite(const engine::Engine& engine, const engine::GameObject& object, const ViewMapping& view) {
    const engine::Sprite& sprite = *object.sprite;
    if (sprite.collection.empty() || sprite.colour.a <= 0) return;  // an empty collection only marks bounds
    const engine::Affine m = object.drawnMatrix();
    SDL_Texture* texture =
        spriteTexture(sprite, engine.collections(), rasterSize(sprite.size, view.pixelsPerUnit(), axisScale(m)));
    const float x0 = -sprite.pivot.x * sprite.size.x, y0 = -sprite.pivot.y * sprite.size.y;
    Corners corners = view.corners(m, x0, y0, x0 + sprite.size.x, y0 + sprite.size.y);
    const bool held = held_ && (&object == held_ || object.isDescendantOf(*held_));
    // Applied to corners already in view pixels, so the dip goes straight down the screen even for
    // a turned object.
    if (held)
        for (engine::Vec2& corner : corners) corner.y += kPressedDip * view.pixelsPerUnit();
    drawQuad(renderer_, texture, corners, held ? pressedColour(sprite.colour) : sprite.colour, buffers_);
    // An answer's glow is light added over the drawing: a tint could only darken white art.
    if (const float glow = object.drawnGlow(); glow > 0 && texture) {
        // The blend mode belongs to the texture, which other sprites may share, so it is set back
        // to blending right after this quad.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_ADD);
        drawQuad(renderer_, texture, corners, {glow, glow, glow, sprite.colour.a}, buffers_);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
}

void SceneDrawer::drawHoldRing(const engine::Engine& engine, const ViewMapping& view) {
    const engine::GameObject* button = engine.holdButton();
    // No ring without a sprite, as its bounds are what the lamps run around.
    if (!button || !button->sprite || !button->activeInHierarchy()) return;
    const engine::Bounds b = button->rendererBounds();
    // World y points up and view y down, so the top left corner takes the largest world y.
    const engine::Vec2 topLeft = view.toView({b.min.x, b.max.y, 0}), bottomRight = view.toView({b.max.x, b.min.y, 0});
    const float perUnit = view.pixelsPerUnit(), half = kHoldLampSize * perUnit / 2;
    const OverlayRect box{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    SDL_Texture* lamp =
        spriteTexture(holdLampSprite(), engine.collections(), rasterSize(holdLampSprite().size, perUnit, {1, 1}));
    for (const HoldLamp& l : holdRing(box, kHoldLampMargin * perUnit, engine.holdProgress())) {
        const Corners corners{engine::Vec2{l.centre.x - half, l.centre.y - half},
                              {l.centre.x + half, l.centre.y - half},
                              {l.centre.x + half, l.centre.y + half},
                              {l.centre.x - half, l.centre.y + half}};
        // A partly lit lamp is drawn twice, unlit first and then lit at `lit` as its opacity; at
        // exactly 0 or 1 a single quad is enough.
        if (l.lit < 1) drawQuad(renderer_, lamp, corners, kHoldLampOut, buffers_);
        if (l.lit > 0) drawQuad(renderer_, lamp, corners, {1, 1, 1, l.lit}, buffers_);
    }
}

void SceneDrawer::drawImage(const engine::GameObject& object, const ViewMapping& view) {
    const engine::Affine m = object.drawnMatrix();
    engine::Vec2 size;
    SDL_Texture* texture = imageTexture(*object.image, view.pixelsPerUnit(), axisScale(m), size);
    // Null for an image with neither pixels nor a texture path.
    if (!texture) return;
    // Images have no pivot here: they are centred on the object's origin, so room left by the kept
    // aspect is split evenly on both sides.
    const float hw = size.x / 2, hh = size.y / 2;
    drawQuad(renderer_, texture, view.corners(m, -hw, -hh, hw, hh), engine::kWhite, buffers_);
}

// Text is set at its on-screen pixel size and centred in its box, lines wrapped at the box's width.
// Its raster has square pixels of the local space at the object's y stretch; the quad maps it back.
void SceneDrawer::drawText(const engine::GameObject& object, const ViewMapping& view) {
    const engine::CanvasText& text = *object.text;
    if (text.text.empty() || text.colour.a <= 0) return;
    const engine::Affine m = object.drawnMatrix();
    // The stepped scale lets a text whose scale is being tweened pass through a few pixel sizes
    // instead of a new one each frame.
    const float pixelsPerUnit = view.pixelsPerUnit() * quantiseScale(axisScale(m).y);
    // At 72 pixels per unit and scale 1, a font size of 0.5 is set at 36 pixels.
    const int pixelSize = static_cast<int>(std::lround(text.fontSize * pixelsPerUnit));
    const int wrap = std::max(1, static_cast<int>(std::lround(text.size.x * pixelsPerUnit)));
    const TextTexture rendered = text_.get(text.text, FontFace::Bold, pixelSize, wrap);
    if (!rendered.texture) return;
    // Dividing by the same stepped value gives local units again, and the matrix then applies the
    // true scale: at 1.3 the raster is made for 1.297 and stretched by the small remainder.
    const float hw = static_cast<float>(rendered.width) / pixelsPerUnit / 2;
    const float hh = static_cast<float>(rendered.height) / pixelsPerUnit / 2;
    drawQuad(renderer_, rendered.texture, view.corners(m, -hw, -hh, hw, hh), text.colour, buffers_);
}

}  // namespace frontend

#include "frontend/debug_overlay.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include <SDL.h>

#include "fixture_scene.hpp"
#include "frontend/fonts.hpp"
#include "frontend/pictures.hpp"
#include "frontend/text_cache.hpp"

namespace frontend {
namespace {

using frontend_test::FixtureScene;

// The pointer at a world point of a 1280x720 view.
void pointAt(engine::Engine& engine, engine::Vec2 world) {
    engine.setViewport({1280, 720});
    engine.setPointer(engine.camera().worldToScreen({world.x, world.y, 0}, {1280, 720}), false);
}

// A 1280x720 picture of the scene with the overlay drawn over it, as the window draws them.
struct Overlaid {
    Pictures pictures{1280, 720, frontend_test::kFixtureContent};
    Fonts fonts{{frontend_test::kFixtureContent + "/fonts"}};
    TextCache text{pictures.renderer(), fonts};
    DebugOverlay overlay{pictures.renderer(), text};

    void draw(engine::Engine& engine) {
        pictures.draw(engine);
        overlay.draw(engine, {1280, 720});
        SDL_RenderFlush(pictures.renderer());
    }
};

TEST(DebugOverlay, NamesWhatAPressWouldHitElseTheTopmostSprite) {
    FixtureScene scene;
    scene.sprite("back", "red", {0, 0, 0}, {4, 4}, 0);
    scene.sprite("front", "blue", {1, 0, 0}, {2, 2}, 1);
    scene.sprite("clickable", "red", {-1, 0, 0}, {1, 1}, -5).collider = engine::BoxCollider{};
    engine::GameObject& target = scene.sprite("rectTarget", "red", {0, -1.5f, 0}, {1, 1}, 9);
    target.sprite->collection.clear();  // a drop target draws nothing

    const std::pair<engine::Vec2, const char*> cases[] = {
        {{1, 0}, "front"}, {{-1.5f, 1.5f}, "back"}, {{-1, 0}, "clickable"}, {{0, -1.5f}, "back"}, {{7, 4}, ""},
    };
    for (const auto& [world, name] : cases) {
        pointAt(scene.engine, world);
        EXPECT_EQ(objectUnderPointer(scene.engine), name) << world.x << "," << world.y;
    }
}

TEST(DebugOverlay, OutlinesCollidersAndDropTargetsOnlyWhenShown) {
    FixtureScene scene;
    engine::GameObject& button = scene.engine.createObject("button");
    button.setLocalPosition({-3, 0, 0});
    button.collider = engine::BoxCollider{{2, 2}, {}};
    scene.sprite("rectDoor", "red", {3, 0, 0}, {2, 2}).sprite->collection.clear();
    pointAt(scene.engine, {0, 0});

    Overlaid drawn;
    // The left edges of the two boxes, at world x -4 and 2.
    const int colliderEdge = 640 - 4 * 72, targetEdge = 640 + 2 * 72;
    drawn.draw(scene.engine);
    EXPECT_EQ(drawn.pictures.pixel(colliderEdge, 360), frontend_test::kBackground);
    drawn.overlay.toggle();
    drawn.draw(scene.engine);
    EXPECT_NE(drawn.pictures.pixel(colliderEdge, 360), frontend_test::kBackground);
    EXPECT_NE(drawn.pictures.pixel(targetEdge, 360), frontend_test::kBackground);
    EXPECT_EQ(drawn.pictures.pixel(colliderEdge + 20, 360), frontend_test::kBackground);  // outlines, not fills
    EXPECT_NE(drawn.pictures.pixel(20, 20), frontend_test::kBackground);                  // the panel
}

// One channel of a 0xAARRGGBB pixel.
int channel(std::uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xff); }

// With nothing to outline, the renderer's blend mode used to stay off and the panel came out black.
TEST(DebugOverlay, ItsPanelShowsTheGameThroughAndButtonsWithoutCollidersAreOutlined) {
    FixtureScene scene;
    pointAt(scene.engine, {5, -3});
    Overlaid drawn;
    drawn.overlay.toggle();
    drawn.draw(scene.engine);
    // Software rendering blends untextured shapes by their alpha whatever the draw blend mode is;
    // OpenGL follows the draw blend mode, which the frame's clear leaves off. Nothing else here sets it.
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(drawn.pictures.renderer(), &mode);
    EXPECT_EQ(mode, SDL_BLENDMODE_BLEND);
    const std::uint32_t panel = drawn.pictures.pixel(4, 50);  // in the panel's margin, left of its lines
    for (const int shift : {0, 8, 16})
        EXPECT_NEAR(channel(panel, shift), channel(frontend_test::kBackground, shift) * 0.4, 2) << shift;

    engine::GameObject& button = scene.sprite("button", "red", {-3, 0, 0}, {2, 2});
    button.sprite->collection.clear();  // hit by its sprite's bounds, drawing nothing
    button.button = engine::Button{};
    drawn.overlay.setDropLinks([](const engine::Engine&, std::vector<DropLink>& links) {
        links.push_back({{2, 2.9f, 0}, {{5, 1.9f, 0}, {7, 3.9f, 0}}});  // a line along y 2.9, pixel row 151
    });
    drawn.draw(scene.engine);
    EXPECT_NE(drawn.pictures.pixel(640 - 4 * 72, 360), frontend_test::kBackground);  // the button's left edge
    EXPECT_NE(drawn.pictures.pixel(640 + 4 * 72, 151), frontend_test::kBackground);  // on the link, halfway
}

// The panel used to be a fixed width, and a long renderer label or object name ran out of it.
TEST(DebugOverlay, ItsPanelIsAsWideAsItsWidestLine) {
    FixtureScene scene;
    pointAt(scene.engine, {5, -3});
    Overlaid drawn;
    drawn.overlay.toggle();
    const float size = 720.0f / 40, margin = size / 2;
    const auto dimmed = [&](int x, int y) { return drawn.pictures.pixel(x, y) != frontend_test::kBackground; };
    const std::string
        shortLabel = "software",
        longLabel = "accelerated (opengl on llvmpipe (LLVM 15.0.6, 256 bits); asked for by --renderer accelerated)";
    for (const std::string& label : {shortLabel, longLabel}) {
        SCOPED_TRACE(label);
        drawn.overlay.setRenderer(label);
        drawn.draw(scene.engine);
        const auto [width, height] =
            drawn.text.measure("renderer: " + label, FontFace::Regular, static_cast<int>(size));
        const auto [pointerWidth, lineHeight] =
            drawn.text.measure("pointer: -", FontFace::Regular, static_cast<int>(size));
        const int right = static_cast<int>(std::lround(margin)) + std::max(width, pointerWidth);
        const int bottom = static_cast<int>(std::lround(2 * margin)) + 5 * lineHeight;
        EXPECT_TRUE(dimmed(right + 3, 4)) << "the margin after the widest line";
        EXPECT_FALSE(dimmed(right + static_cast<int>(margin) + 3, 4)) << "past the margin";
        EXPECT_TRUE(dimmed(4, bottom - 3));
        EXPECT_FALSE(dimmed(4, bottom + 3));
    }
}

}  // namespace
}  // namespace frontend

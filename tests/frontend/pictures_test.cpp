/*
 * Draws small scenes into pictures in memory and reads single pixels back to check placement,
 * blending, stacking, placeholders, text, images, overlays and pressed buttons. Most tests build a
 * FixtureScene, draw it through Pictures and look up world points with at, which goes through the
 * same letterboxed view as the drawing. Several tests draw more than once with one Pictures on
 * purpose, because what an earlier frame left behind, be it pixels, textures or warnings already
 * given, is what they check.
 */
#include "frontend/pictures.hpp"

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "fixture_scene.hpp"
#include "frontend/letterbox.hpp"
#include "frontend/overlay_button.hpp"

namespace frontend {
namespace {

using frontend_test::FixtureScene;
using frontend_test::kBackground;
using frontend_test::kFixtureContent;

// Laid out as 0xAARRGGBB and fully opaque, so a drawn pixel can be compared whole.
constexpr std::uint32_t kRed = 0xffff0000, kBlue = 0xff0000ff, kWhite = 0xffffffff, kBlack = 0xff000000;
constexpr std::uint32_t kMagenta = 0xffff00ff;

// The pixel of the picture where a world point lands, through the letterboxed view.
std::pair<int, int> pixelOf(const Pictures& pictures, const engine::Engine& engine, engine::Vec2 world) {
    // The camera only knows the view, so the view's offset is added afterwards. In a 1000x1000
    // picture the world's centre is (500, 281.5) in the view, which starts at row 218, and so
    // lands on pixel (500, 499).
    const ViewRect view = letterbox(pictures.width(), pictures.height(), engine.camera().aspect);
    const engine::Vec2 p =
        engine.camera().worldToScreen({world.x, world.y, 0}, {static_cast<float>(view.w), static_cast<float>(view.h)});
    return {view.x + static_cast<int>(p.x), view.y + static_cast<int>(p.y)};
}

// Lets one expected colour hold for a world point whatever the size of the picture.
std::uint32_t at(const Pictures& pictures, const engine::Engine& engine, engine::Vec2 world) {
    const auto [x, y] = pixelOf(pictures, engine, world);
    return pictures.pixel(x, y);
}

// Shift 16 reads red, 8 green and 0 blue.
int channel(std::uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xff); }

TEST(Pictures, ASpriteLandsWhereTheCameraPutsItInAnyPictureSize) {
    FixtureScene scene;
    // One unit square, so it covers x 1.5 to 2.5 and y 0.5 to 1.5; the points tested below lie
    // just inside and just outside these edges.
    scene.sprite("box", "red", {2, 1, 0});
    struct Size {
        int width, height;
        bool bars;
    };
    // 333x187 has no bars although it is not exactly 16:9: 333 * 9 / 16 = 187.3 rounds to the full
    // height.
    for (const Size size : {Size{1280, 720, false}, Size{640, 360, false}, Size{1000, 1000, true},
                            Size{1920, 800, true}, Size{333, 187, false}}) {
        Pictures pictures(size.width, size.height, kFixtureContent);
        pictures.draw(scene.engine);
        const std::string where = std::to_string(size.width) + "x" + std::to_string(size.height);
        EXPECT_EQ(at(pictures, scene.engine, {2, 1}), kRed) << where;
        EXPECT_EQ(at(pictures, scene.engine, {2.4f, 1.4f}), kRed) << where;      // inside, near a corner
        EXPECT_EQ(at(pictures, scene.engine, {2.7f, 1}), kBackground) << where;  // right of it
        EXPECT_EQ(at(pictures, scene.engine, {2, 0.3f}), kBackground) << where;  // below it
        // The top-left pixel belongs to a bar where there is one, and otherwise to the view, which
        // shows the scene's background there.
        EXPECT_EQ(pictures.pixel(0, 0), size.bars ? kBlack : kBackground) << where;
    }
}

TEST(Pictures, AlphaZeroLeavesTheBackground) {
    FixtureScene scene;
    scene.sprite("box", "red", {0, 0, 0}).sprite->colour = engine::kClear;
    Pictures pictures(640, 360, kFixtureContent);
    pictures.draw(scene.engine);
    // Compared exactly, since a sprite with no alpha must not shift the colour by even one level.
    EXPECT_EQ(at(pictures, scene.engine, {0, 0}), kBackground);
}

TEST(Pictures, ColourTintsAndHalfAlphaBlends) {
    FixtureScene scene;
    // The tint multiplies the art's colour, so the white upper half comes out pure green.
    scene.sprite("tinted", "top_half", {-3, 0, 0}, {2, 2}).sprite->colour = {0, 1, 0, 1};
    scene.sprite("half", "red", {3, 0, 0}).sprite->colour = {1, 1, 1, 0.5f};
    Pictures pictures(640, 360, kFixtureContent);
    pictures.draw(scene.engine);
    EXPECT_EQ(at(pictures, scene.engine, {-3, 0.5f}), 0xff00ff00u);
    const std::uint32_t half = at(pictures, scene.engine, {3, 0});
    // Red at half strength over the background #204060: (255 + 32) / 2 is about 143, with 2 levels
    // allowed for rounding.
    EXPECT_NEAR(channel(half, 16), (0xff + 0x20) / 2, 2);
    EXPECT_NEAR(channel(half, 8), 0x40 / 2, 2);
    EXPECT_NEAR(channel(half, 0), 0x60 / 2, 2);
}

TEST(Pictures, TransparentArtBlendsAsStraightColour) {
    FixtureScene scene;
    scene.sprite("glass", "faint_green", {0, 0, 0});
    Pictures pictures(640, 360, kFixtureContent);
    pictures.draw(scene.engine);
    const std::uint32_t p = at(pictures, scene.engine, {0, 0});  // a quarter of green over #204060
    EXPECT_NEAR(channel(p, 16), 0x20 * 3 / 4, 2);
    // Green is 63 from the art plus 48 from the background, about 111. Multiplying the art's
    // colour by its alpha twice would leave only about 64.
    EXPECT_NEAR(channel(p, 8), 0xff / 4 + 0x40 * 3 / 4, 2);
    EXPECT_NEAR(channel(p, 0), 0x60 * 3 / 4, 2);
}

// An opaque backdrop over the whole view is all that is drawn under the rest; where it leaves any
// of the view uncovered, or lets it show through, the scene's colour is drawn under it again.
TEST(Pictures, ABackdropOverTheWholeViewLeavesNoTrailFrameAfterFrame) {
    FixtureScene scene;
    // The view is 17.78 by 10 units, so 18 by 10.2 covers it with a little to spare on each side.
    // Order -1 keeps it behind the puck.
    engine::GameObject& backdrop = scene.sprite("backdrop", "red", {0, 0, 0}, {18, 10.2f}, -1);
    engine::GameObject& puck = scene.sprite("puck", "blue", {-3, 0, 0});
    Pictures pictures(1000, 1000, kFixtureContent);  // bars above and below
    // Rows 0 and 999 lie in the bars, outside the view's rows 218 to 780, and must stay black
    // whatever the backdrop does.
    const auto bars = [&] { return pictures.pixel(500, 0) == kBlack && pictures.pixel(500, 999) == kBlack; };
    pictures.draw(scene.engine);
    EXPECT_EQ(at(pictures, scene.engine, {-3, 0}), kBlue);
    EXPECT_EQ(at(pictures, scene.engine, {3, 0}), kRed);
    EXPECT_TRUE(bars());

    // Drawn again with the same Pictures: if the backdrop did not cover the last frame, the puck
    // would still show at its old place.
    puck.setLocalPosition({3, 0, 0});
    pictures.draw(scene.engine);
    EXPECT_EQ(at(pictures, scene.engine, {-3, 0}), kRed) << "no trail";
    EXPECT_EQ(at(pictures, scene.engine, {3, 0}), kBlue);
    EXPECT_TRUE(bars());

    const engine::Vec2 corner{-8.8f, 4.95f};  // the view's top-left corner
    // Turned by 10 degrees, the backdrop no longer reaches the corner: in its own axes that point
    // is at about (-7.8, 6.4), above its top edge at 5.1.
    backdrop.setLocalRotation({0, 0, 10});
    pictures.draw(scene.engine);
    EXPECT_EQ(at(pictures, scene.engine, corner), kBackground) << "a turned backdrop leaves the corners";
    backdrop.setLocalRotation({0, 0, 0});
    pictures.draw(scene.engine);
    EXPECT_EQ(at(pictures, scene.engine, corner), kRed);
    // It still covers the view but is no longer opaque. Without the scene's colour drawn first, it
    // would blend with the red of the last frame and stay at 255 instead of about 143.
    backdrop.sprite->colour.a = 0.5f;
    pictures.draw(scene.engine);
    const std::uint32_t halfRed = at(pictures, scene.engine, corner);
    EXPECT_NEAR(channel(halfRed, 16), (0xff + 0x20) / 2, 2) << "half red over the scene's colour";
    EXPECT_NEAR(channel(halfRed, 0), 0x60 / 2, 2);
    // With the backdrop hidden, nothing covers the last frame but the scene's colour itself.
    backdrop.setActive(false);
    pictures.draw(scene.engine);
    EXPECT_EQ(at(pictures, scene.engine, corner), kBackground);
    EXPECT_EQ(at(pictures, scene.engine, {-3, 0}), kBackground);
    EXPECT_TRUE(bars());
}

TEST(Pictures, OrderDecidesOverlapThenDepth) {
    struct Case {
        int redOrder, blueOrder;
        float redDepth, blueDepth;
        std::uint32_t seen;
    };
    // In the third case red is farther away, at depth 5 against -5, and still wins through its
    // higher order. The last two have equal orders, so depth alone decides.
    const Case cases[] = {
        {1, 0, 0, 0, kRed},   {0, 1, 0, 0, kBlue}, {2, 1, 5, -5, kRed},  // order wins over depth
        {0, 0, -1, 1, kRed},  // same order: nearer the camera (smaller depth) on top
        {0, 0, 1, -1, kBlue},
    };
    for (const Case& c : cases) {
        FixtureScene scene;
        // Red covers x -1 to 1 and blue -0.5 to 1.5. The point 0.25 lies in both, while -0.75 is
        // only in red and 1.25 only in blue, which shows that both were drawn.
        scene.sprite("red", "red", {0, 0, c.redDepth}, {2, 2}, c.redOrder);
        scene.sprite("blue", "blue", {0.5f, 0, c.blueDepth}, {2, 2}, c.blueOrder);
        Pictures pictures(640, 360, kFixtureContent);
        pictures.draw(scene.engine);
        EXPECT_EQ(at(pictures, scene.engine, {0.25f, 0}), c.seen) << c.redOrder << " " << c.blueOrder;
        EXPECT_EQ(at(pictures, scene.engine, {-0.75f, 0}), kRed);
        EXPECT_EQ(at(pictures, scene.engine, {1.25f, 0}), kBlue);
    }
}

// Each object is probed on both sides of an edge, so that a wrong turn, pivot or scale changes at
// least one of the colours.
TEST(Pictures, RotationScalePivotAndParentsPlaceTheArt) {
    FixtureScene scene;
    // White top half: turned a quarter anticlockwise it shows on the left.
    scene.sprite("turned", "top_half", {-5, 2, 0}, {2, 2}).setLocalRotation({0, 0, 90});
    // Pivot at the bottom-left corner: the sprite lies up and right of its position.
    scene.sprite("pivoted", "red", {0, 2, 0}).sprite->pivot = {0, 0};
    // Scaled 2 by 1 and carried by a moved parent.
    engine::GameObject& parent = scene.engine.createObject("parent");
    parent.setLocalPosition({4, -2, 0});
    engine::GameObject& child = scene.sprite("child", "blue", {0, 0, 0});
    child.setParent(&parent);
    // Set after setParent, so the child sits exactly on its parent at (4, -2) whatever position it
    // had before. Scaled 2 by 1, it covers x 3 to 5 and y -2.5 to -1.5.
    child.setLocalPosition({0, 0, 0});
    child.setLocalScale({2, 1, 1});
    Pictures pictures(1280, 720, kFixtureContent);
    pictures.draw(scene.engine);

    // The left half shows the white that was on top; the right half holds the transparent lower
    // half and lets the background through.
    EXPECT_EQ(at(pictures, scene.engine, {-5.5f, 2}), kWhite);
    EXPECT_EQ(at(pictures, scene.engine, {-4.5f, 2}), kBackground);
    EXPECT_EQ(at(pictures, scene.engine, {0.5f, 2.5f}), kRed);
    EXPECT_EQ(at(pictures, scene.engine, {-0.3f, 2.5f}), kBackground);
    EXPECT_EQ(at(pictures, scene.engine, {0.5f, 1.7f}), kBackground);
    EXPECT_EQ(at(pictures, scene.engine, {4.9f, -2}), kBlue);
    EXPECT_EQ(at(pictures, scene.engine, {5.2f, -2}), kBackground);
    EXPECT_EQ(at(pictures, scene.engine, {4, -2.6f}), kBackground);
}

// The two colours of the placeholder drawn when the content folder has no art for it. Black is
// also the colour of the bars, so this only tells something in a picture without bars, such as
// 640x360.
bool isChecker(std::uint32_t p) { return p == kMagenta || p == kBlack; }

TEST(Pictures, MissingOrBrokenArtShowsThePlaceholderAndWarnsOncePerFile) {
    FixtureScene scene;
    // Two sprites share one missing file and the scene is drawn twice, so the file is wanted four
    // times but may be warned about only once.
    scene.sprite("a", "missing", {-4, 0, 0}, {2, 2});
    scene.sprite("b", "missing", {0, 0, 0}, {2, 2});
    scene.sprite("c", "broken", {4, 0, 0}, {2, 2});
    engine::GameObject& unnamed = scene.sprite("d", "red", {0, 3, 0});
    // A third kind of failure: here the collection has no such name, while the others have an
    // entry whose file is absent or cannot be read.
    unnamed.sprite->name = "not_in_the_collection";

    Pictures pictures(640, 360, kFixtureContent);
    testing::internal::CaptureStderr();
    pictures.draw(scene.engine);
    pictures.draw(scene.engine);
    const std::string warnings = testing::internal::GetCapturedStderr();

    for (const engine::Vec2 centre :
         {engine::Vec2{-4, 0}, engine::Vec2{0, 0}, engine::Vec2{4, 0}, engine::Vec2{0, 3}}) {
        bool magenta = false;
        // Ten points from -0.45 to 0.45 along a row just above the centre. They stay within half a
        // unit because the sprite at (0, 3) is only one unit wide. A run of black alone would not
        // prove a checker, so at least one must be magenta.
        for (float dx = -0.45f; dx < 0.5f; dx += 0.1f) {
            const std::uint32_t p = at(pictures, scene.engine, {centre.x + dx, centre.y + 0.2f});
            EXPECT_TRUE(isChecker(p)) << centre.x << "," << centre.y << ": " << std::hex << p;
            magenta = magenta || p == kMagenta;
        }
        EXPECT_TRUE(magenta) << centre.x << "," << centre.y;
    }
    const auto count = [&](const std::string& needle) {
        std::istringstream lines(warnings);
        int n = 0;
        // Counts lines and not occurrences, so a warning that names its file twice still counts
        // once.
        for (std::string line; std::getline(lines, line);) n += line.find(needle) != std::string::npos;
        return n;
    };
    EXPECT_EQ(count("no_such_file.svg"), 1) << warnings;
    EXPECT_EQ(count("broken.svg"), 1) << warnings;
    EXPECT_EQ(count("not_in_the_collection"), 1) << warnings;
}

TEST(Pictures, TheGameArtPlaceholderIsUsedWhereItExists) {
    FixtureScene scene;
    scene.sprite("a", "missing", {0, 0, 0}, {4, 4});
    Pictures pictures(640, 360, TL_CONTENT_DIR);
    // The warning about the missing file is expected here; it is captured only to keep it out of
    // the test's output.
    testing::internal::CaptureStderr();
    pictures.draw(scene.engine);
    testing::internal::GetCapturedStderr();
    // Its question mark sits on a white disc in the middle.
    EXPECT_EQ(at(pictures, scene.engine, {-0.88f, 0}), kWhite);
}

TEST(Pictures, TextIsDrawnInsideItsBox) {
    FixtureScene scene;
    engine::GameObject& label = scene.engine.createObject("label");
    label.setLocalPosition({0, 2, 0});
    // The letters are 1 unit high in a box of 6 by 1.2 units, which at 360 / 10 = 36 pixels a unit
    // is 216 by about 43 pixels.
    label.text = engine::CanvasText{"HELLO", 1, {1, 1, 1, 1}, {6, 1.2f}};
    Pictures pictures(640, 360, kFixtureContent);
    pictures.draw(scene.engine);
    const auto [cx, cy] = pixelOf(pictures, scene.engine, {0, 2});
    int inked = 0, outside = 0;
    for (int y = 0; y < pictures.height(); ++y)
        for (int x = 0; x < pictures.width(); ++x) {
            if (pictures.pixel(x, y) == kBackground) continue;
            // Half the box each way from its centre: 108 pixels across and 21.6 up or down.
            const bool inBox = std::abs(x - cx) < 3 * 36 && std::abs(y - cy) < 0.6 * 36;
            (inBox ? inked : outside)++;
        }
    EXPECT_GT(inked, 200);  // a 36-pixel line of five capitals
    EXPECT_EQ(outside, 0);
}

TEST(Pictures, ImageElementsShowSvgAndBitmapTextures) {
    FixtureScene scene;
    // Four kinds of texture: a bare name, an SVG file, a bitmap file and one that cannot be found,
    // which must show the placeholder and a warning.
    const std::pair<const char*, engine::Vec3> images[] = {
        {"blue", {-3, 0, 0}}, {"red.svg", {0, 0, 0}}, {"green.png", {3, 0, 0}}, {"gone.png", {6, 0, 0}}};
    for (const auto& [texture, position] : images) {
        engine::GameObject& o = scene.engine.createObject(texture);
        o.setLocalPosition(position);
        o.image = engine::CanvasImage{texture, {2, 2}};
    }
    Pictures pictures(640, 360, kFixtureContent);
    testing::internal::CaptureStderr();
    pictures.draw(scene.engine);
    const std::string warnings = testing::internal::GetCapturedStderr();
    EXPECT_EQ(at(pictures, scene.engine, {-3, 0.5f}), kBlue);
    EXPECT_EQ(at(pictures, scene.engine, {0, 0.5f}), kRed);
    EXPECT_EQ(at(pictures, scene.engine, {3, 0.5f}), 0xff00ff00u);
    EXPECT_TRUE(isChecker(at(pictures, scene.engine, {6, 0.5f})));
    EXPECT_NE(warnings.find("gone.png"), std::string::npos) << warnings;
}

std::shared_ptr<const engine::Bitmap> solid(int width, int height, std::array<std::uint8_t, 4> rgba) {
    auto pixels = std::make_shared<engine::Bitmap>(engine::Bitmap{width, height, {}});
    pixels->rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    // Repeats the four bytes in the order red, green, blue, alpha. This is not the order of the
    // picture's pixels: {255, 0, 0, 255} here reads back as 0xffff0000.
    for (std::size_t i = 0; i < pixels->rgba.size(); ++i) pixels->rgba[i] = rgba[i % 4];
    return pixels;
}

// Pixels and art both keep their shape inside the element: 2:1 pixels and 4:1 art in 2 x 2 boxes.
TEST(Pictures, ImageElementsFitTheirPixelsOrArtInsideKeepingTheirShape) {
    FixtureScene scene;
    engine::GameObject& pixels = scene.engine.createObject("pixels");
    pixels.setLocalPosition({-3, 0, 0});
    pixels.image = engine::CanvasImage{"", {2, 2}};
    // 2:1 pixels in a 2 x 2 box become 2 wide and 1 high, so 0.4 above the centre is red and 0.7
    // is background.
    pixels.setImage(solid(2, 1, {255, 0, 0, 255}));
    engine::GameObject& art = scene.engine.createObject("art");
    art.setLocalPosition({3, 0, 0});
    // 4:1 art becomes 2 wide and 0.5 high, so even 0.4 above the centre is already outside it.
    art.image = engine::CanvasImage{"wide", {2, 2}};
    Pictures pictures(640, 360, kFixtureContent);
    pictures.draw(scene.engine);
    EXPECT_EQ(at(pictures, scene.engine, {-3, 0}), kRed);
    EXPECT_EQ(at(pictures, scene.engine, {-2.1f, 0.4f}), kRed);
    EXPECT_EQ(at(pictures, scene.engine, {-3, 0.7f}), kBackground);
    EXPECT_EQ(at(pictures, scene.engine, {3.9f, 0}), kWhite);
    EXPECT_EQ(at(pictures, scene.engine, {3, 0.4f}), kBackground);

    // A square image fills the whole box, so 0.7 above the centre, empty before, is now covered.
    pixels.setImage(solid(1, 1, {0, 0, 255, 255}));  // new pixels, a new texture
    pictures.draw(scene.engine);
    EXPECT_EQ(at(pictures, scene.engine, {-3, 0.7f}), kBlue);
    // 4 by 4 pixels need 64 bytes and only 3 are given. Nothing may be drawn, not even the blue of
    // the image before.
    pixels.setImage(std::make_shared<const engine::Bitmap>(engine::Bitmap{4, 4, {1, 2, 3}}));  // too few bytes
    pictures.draw(scene.engine);
    EXPECT_EQ(at(pictures, scene.engine, {-3, 0}), kBackground);
}

TEST(Pictures, AHiddenObjectIsNotDrawnNorAnythingInsideIt) {
    FixtureScene scene;
    engine::GameObject& panel = scene.sprite("panel", "red", {0, 0, 0}, {4, 2});
    // As a child of the panel, it is placed relative to the panel and has to vanish with it,
    // although it is never hidden itself.
    engine::GameObject& picture = scene.engine.createObject("picture", &panel);
    picture.setLocalPosition({-1, 0, 0});
    picture.image = engine::CanvasImage{"blue", {1, 1}};
    engine::GameObject& label = scene.engine.createObject("label", &panel);
    label.setLocalPosition({1, 0, 0});
    label.text = engine::CanvasText{"HI", 0.8f, engine::kWhite, {1.5f, 1}};
    Pictures pictures(640, 360, kFixtureContent);
    const auto inked = [&] {
        int count = 0;
        // Counts the pixels that differ from the background, so 0 means that no trace of the
        // panel, picture or label was drawn.
        for (int y = 0; y < pictures.height(); ++y)
            for (int x = 0; x < pictures.width(); ++x) count += pictures.pixel(x, y) != kBackground;
        return count;
    };
    pictures.draw(scene.engine);
    EXPECT_EQ(at(pictures, scene.engine, {-1, 0}), kBlue);
    // On the panel but above the label's box, which only reaches y 0.5, so no letter can cover it.
    EXPECT_EQ(at(pictures, scene.engine, {1.6f, 0.8f}), kRed);
    panel.setActive(false);
    pictures.draw(scene.engine);
    EXPECT_EQ(inked(), 0);
    panel.setActive(true);
    // With the picture gone, the panel behind it shows at the same point.
    picture.setActive(false);
    pictures.draw(scene.engine);
    EXPECT_EQ(at(pictures, scene.engine, {-1, 0}), kRed) << "only the picture went";
}

// Draws one red rectangle and neither takes clicks nor covers the game, so only the drawing is
// under test.
struct SquareOverlay : Overlay {
    void draw(OverlayCanvas& canvas) override { canvas.fillRoundedRect({100, 100, 200, 100}, 20, {1, 0, 0, 1}); }
    bool click(engine::Vec2) override { return false; }
    bool coversGame() const override { return false; }
};

TEST(Pictures, OverlaysDrawOverTheViewInOverlayUnits) {
    FixtureScene scene;
    SquareOverlay overlay;
    Pictures pictures(640, 360, kFixtureContent);  // half a pixel per unit
    pictures.addOverlay(overlay);
    pictures.draw(scene.engine);
    // The rectangle covers pixels 50 to 150 across and 50 to 100 down, with corners of radius 10.
    EXPECT_EQ(pictures.pixel(100, 75), kRed);
    EXPECT_EQ(pictures.pixel(52, 75), kRed);  // the straight left edge
    EXPECT_EQ(pictures.pixel(45, 75), kBackground);
    // About 12 pixels from (60, 60), the centre of the corner's curve, and so just outside it.
    EXPECT_EQ(pictures.pixel(51, 51), kBackground);  // the rounded corner
}

// The button the pointer holds, and what it carries, is drawn a little lower and darker.
TEST(Pictures, AHeldButtonLooksPressedUntilThePointerSlidesOffOrLetsGo) {
    FixtureScene scene;
    engine::GameObject& button = scene.sprite("button", "red", {0, 0, 0}, {2, 2});
    button.button = engine::Button{};
    // Order 1 puts the label over the button, and it becomes the button's child below so that it
    // is carried along when the button dips.
    engine::GameObject& label = scene.sprite("label", "blue", {0, 0, 0}, {0.5f, 0.5f}, 1);
    label.setParent(&button);
    scene.sprite("beside", "red", {4, 0, 0}, {2, 2});
    // Goes through the engine's own viewport and not the picture's size, since that is the space
    // setPointer works in. The step lets the engine act on the new pointer before the next draw.
    const auto pointer = [&](engine::Vec2 world, bool down) {
        const engine::Vec2 screen = scene.engine.camera().worldToScreen({world.x, world.y, 0}, scene.engine.viewport());
        scene.engine.setPointer(screen, down);
        scene.engine.step(1.0 / 60);
    };
    Pictures pictures(1280, 720, kFixtureContent);
    const auto look = [&] {
        // At 72 pixels a unit, a point 0.02 below a top edge is about 1.4 pixels inside it, so
        // even a small dip uncovers what is behind. The fourth point lies well within the button
        // and gives its plain colour.
        pictures.draw(scene.engine);
        // Just inside the top edges of the button, its label and the sprite beside them.
        return std::array{at(pictures, scene.engine, {0.9f, 0.98f}), at(pictures, scene.engine, {0, 0.23f}),
                          at(pictures, scene.engine, {4, 0.98f}), at(pictures, scene.engine, {0.9f, 0.5f})};
    };
    const auto up = look();
    EXPECT_EQ(up[0], kRed);
    EXPECT_EQ(up[1], kBlue);

    // On the button but clear of the label, which reaches only 0.25 from the centre.
    pointer({0.5f, -0.5f}, true);
    const auto held = look();
    EXPECT_EQ(held[0], kBackground) << "the button dips";
    EXPECT_EQ(held[1], held[3]) << "and its label with it, showing the pressed button where it was";
    EXPECT_EQ(held[2], kRed) << "what it does not carry stays";
    EXPECT_LT(channel(held[3], 16), 0xff) << "darker";
    // Darker, but still above 0x99, which is 60% of full red.
    EXPECT_GT(channel(held[3], 16), 0x99);

    // The pointer stays down but is past the button's right edge at 1. The whole look must return
    // to what it was at first, not just the button's colour.
    pointer({3, -0.5f}, true);
    EXPECT_EQ(look(), up) << "slid off";
    // Coming back without letting go presses the button again, just as before.
    pointer({0.5f, -0.5f}, true);
    EXPECT_EQ(look(), held) << "slid back on";
    pointer({0.5f, -0.5f}, false);
    EXPECT_EQ(look(), up) << "let go";
}

// Draws the red sprite of the fixture collection through an OverlayButton, which takes care of the
// pressed look.
struct SpriteOverlay : Overlay {
    OverlayButton button;
    void draw(OverlayCanvas& canvas) override { button.draw(canvas, "fixture", "red", {100, 100, 200, 100}); }
    bool click(engine::Vec2) override { return false; }
    bool coversGame() const override { return false; }
};

TEST(Pictures, OverlaysDrawSpritesOfTheCollectionsAndAPressedButtonDarker) {
    FixtureScene scene;
    SpriteOverlay overlay;
    // The rectangle given to draw places the art; area is set to the same one here, so that the
    // press at (200, 150) falls in its middle.
    overlay.button.area = {100, 100, 200, 100};
    Pictures pictures(640, 360, kFixtureContent);
    pictures.addOverlay(overlay);
    pictures.draw(scene.engine);
    // The top edge is at 100 units, pixel row 50, so row 51 is just inside and row 48 just above.
    // Once pressed, the art drops below row 51 as well.
    EXPECT_EQ(pictures.pixel(100, 51), kRed);
    EXPECT_EQ(pictures.pixel(100, 48), kBackground);
    overlay.button.press({200, 150});
    pictures.draw(scene.engine);
    EXPECT_EQ(pictures.pixel(100, 51), kBackground) << "it dips";
    EXPECT_LT(channel(pictures.pixel(100, 75), 16), 0xff);
}

TEST(Pictures, SaveWritesAPng) {
    FixtureScene scene;
    scene.sprite("box", "red", {0, 0, 0});
    Pictures pictures(320, 180, kFixtureContent);
    const auto path = std::filesystem::temp_directory_path() / "tinkerlane_frontend_picture.png";
    pictures.save(scene.engine, path.string());
    std::ifstream file(path, std::ios::binary);
    char magic[4] = {};
    file.read(magic, 4);
    // A PNG file starts with one byte that is not text and then the letters P, N and G, so the
    // first byte is skipped.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    std::filesystem::remove(path);
    // A file that cannot be written must be reported by an exception and not passed over.
    EXPECT_THROW(pictures.save(scene.engine, "/no/such/folder/picture.png"), std::runtime_error);
}

}  // namespace
}  // namespace frontend

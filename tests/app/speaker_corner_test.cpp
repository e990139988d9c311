// The window's speaker button sits in the view's top-right corner because no station uses it:
// through a whole autoplayed run, nothing the player can press ever reaches its tap area.

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "flow/scene_table.hpp"
#include "frontend/speaker_button.hpp"
#include "support/headless_game.hpp"

namespace {

// The objects are looked at once in this many frames, so something pressable has to be up for six
// frames to be certain of being seen.
constexpr int kEveryFrames = 6;
// Keeps a playthrough that gets stuck from looping without end; the count of visited scenes then
// fails the test.
constexpr double kLongestPlaythrough = 400;  // game seconds; far more than one takes

// The view rectangle around what a press on `object` hits, or nothing when it takes no press.
std::optional<frontend::OverlayRect> pressArea(const engine::Engine& engine, const engine::GameObject& object) {
    // World positions of the four corners. A collider decides the area when there is one; the
    // sprite's bounds count only for a button without a collider.
    std::array<engine::Vec3, 4> corners;
    if (object.collider) {
        const engine::BoxCollider& box = *object.collider;
        if (box.size.x <= 0 || box.size.y <= 0) return std::nullopt;
        const engine::Affine m = object.worldMatrix();
        // The box is centred on its offset: an offset of 1 and a width of 4 reach from -1 to 3, in
        // the object's own space.
        const float x0 = box.offset.x - box.size.x / 2, x1 = box.offset.x + box.size.x / 2;
        const float y0 = box.offset.y - box.size.y / 2, y1 = box.offset.y + box.size.y / 2;
        // All four corners are carried into the world, because under a rotation any of them can
        // become the outermost one.
        corners = {m.apply({x0, y0, 0}), m.apply({x1, y0, 0}), m.apply({x1, y1, 0}), m.apply({x0, y1, 0})};
    } else if (object.button && object.sprite) {
        // Used without the world matrix, unlike the collider's box.
        const engine::Bounds b = object.rendererBounds();
        corners = {b.min, engine::Vec3{b.max.x, b.min.y, 0}, b.max, engine::Vec3{b.min.x, b.max.y, 0}};
    } else {
        return std::nullopt;
    }
    // Starts inside out, so the first corner replaces all four values.
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    for (const engine::Vec3& c : corners) {
        // The extremes are taken after the projection, so it does not matter which way the world's
        // axes run on the screen.
        const engine::Vec2 p = engine.camera().worldToScreen(c, engine.viewport());
        left = std::min(left, p.x), right = std::max(right, p.x), top = std::min(top, p.y),
        bottom = std::max(bottom, p.y);
    }
    return frontend::OverlayRect{left, top, right - left, bottom - top};
}

bool overlap(const frontend::OverlayRect& a, const frontend::OverlayRect& b) {
    // Strict comparisons: areas that only share an edge do not overlap. One ending at x = 10 and
    // one starting there give 10 < 10, which is false.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(SpeakerCorner, NothingThePlayerCanPressReachesItInAWholePlaythrough) {
    testsupport::TempDir dir;
    app::Options options = testsupport::headlessOptions(dir);
    options.trace.clear();
    options.autoplay = true;
    testsupport::HeadlessGame run(options);
    engine::Engine& engine = run.engine();
    ASSERT_EQ(engine.viewport(), (engine::Vec2{1280, 720}));  // overlay units are its pixels
    const frontend::OverlayRect speaker = frontend::SpeakerButton::tapArea({1280, 720});

    std::set<int> visited;
    std::set<std::string> inCorner;
    // The menu is also where the run starts, so being there counts as the end only once the
    // delivery scene has been visited.
    while (engine.now() < kLongestPlaythrough &&
           !(visited.count(flow::scenes::kDelivery) && engine.sceneIndex() == flow::scenes::kMainMenu)) {
        for (int i = 0; i < kEveryFrames; ++i) run.frame();
        visited.insert(engine.sceneIndex());
        for (const auto& object : engine.objects()) {
            // Objects that are on their way out or switched off cannot be pressed.
            if (object->dying() || !object->activeInHierarchy()) continue;
            if (const auto area = pressArea(engine, *object); area && overlap(*area, speaker))
                inCorner.insert(std::to_string(engine.sceneIndex()) + ": " + object->name());
        }
    }
    EXPECT_EQ(visited.size(), 8u) << "the playthrough visits every scene";
    // The message is built only when the check fails, so begin() is not read from an empty set.
    EXPECT_TRUE(inCorner.empty()) << *inCorner.begin();
}

}  // namespace

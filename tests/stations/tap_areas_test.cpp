// Every button of every shipped scene, as its scene starts: big enough for a small child's finger
// at 1280x720, bigger still for the main actions, and its tap area covers all of its own drawing,
// rings and glows included. A button that starts with no tap area at all (the paint shop's next
// button) gets its size from a step later on. The native ad panel, which opens an ad when
// tapped, stands well away from every button of a scene that shows it.

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/engine.hpp"
#include "support/headless_game.hpp"
#include "support/on_screen.hpp"

namespace {

constexpr float kButtonPixels = 48;
constexpr float kMainActionPixels = 64;

// Scene file and button: play, the machine's button, the colour tins, and the tappable parts as
// stations get them.
const std::set<std::pair<std::string, std::string>> kMainActions{
    {"main_menu.json", "playButton"},   {"frame_station.json", "button"},   {"paint_shop.json", "colorRed"},
    {"paint_shop.json", "colorPurple"}, {"paint_shop.json", "colorBlue"},   {"paint_shop.json", "colorPink"},
    {"paint_shop.json", "colorBlack"},  {"paint_shop.json", "colorYellow"}, {"body_parts.json", "tyre1"},
    {"body_parts.json", "tyre2"},       {"body_parts.json", "tyre3"},       {"body_parts.json", "tyre4"},
    {"body_parts.json", "tyre5"},       {"delivery.json", "homeButton"},    {"delivery.json", "reloadButton"},
    {"front_parts.json", "engine"},     {"front_parts.json", "battery"},    {"front_parts.json", "generator"},
};

// Sides of the tap area in pixels, measured along the object's own axes.
std::pair<float, float> tapPixels(const engine::Engine& engine, const engine::GameObject& object) {
    const engine::Affine m = object.worldMatrix();
    const engine::Vec2 size = object.collider ? object.collider->size : object.sprite->size;
    const float perUnit = engine.viewport().y / (2 * engine.camera().orthographicSize);
    return {std::hypot(m.a, m.b) * size.x * perUnit, std::hypot(m.c, m.d) * size.y * perUnit};
}

TEST(TapAreasTest, EveryButtonIsBigEnoughAndCoversItsDrawing) {
    std::ifstream table(testsupport::contentScene("scenes.json"));
    const auto files = nlohmann::json::parse(table)["scenes"].get<std::vector<std::string>>();
    std::set<std::pair<std::string, std::string>> mainActionsSeen;
    for (int index = 0; index < static_cast<int>(files.size()); ++index) {
        testsupport::TempDir dir;
        app::Options options = testsupport::headlessOptions(dir);
        options.scene = index;
        testsupport::HeadlessGame game(options);
        for (const auto& owned : game.engine().objects()) {
            const engine::GameObject& object = *owned;
            if (!object.button || object.persistent()) continue;
            const std::string where = files[index] + ": '" + object.name() + "'";
            ASSERT_TRUE(object.collider || object.sprite) << where << " has nothing to tap";
            const bool main = kMainActions.contains({files[index], object.name()});
            if (main) mainActionsSeen.insert({files[index], object.name()});
            const float least = main ? kMainActionPixels : kButtonPixels;
            const auto [width, height] = tapPixels(game.engine(), object);
            if (width == 0 && height == 0) continue;
            EXPECT_GE(width, least) << where;
            EXPECT_GE(height, least) << where;
            if (!object.sprite) continue;
            EXPECT_TRUE(testsupport::contains(testsupport::tapArea(object), object.rendererBounds()))
                << where << ": the drawing reaches beyond the tap area";
        }
    }
    EXPECT_EQ(mainActionsSeen, kMainActions) << "a main action of the table is missing from its scene";
}

// Pixels between two boxes: 0 when they touch or overlap.
float gapPixels(const engine::Engine& engine, const engine::Bounds& a, const engine::Bounds& b) {
    const float dx = std::max({0.0f, a.min.x - b.max.x, b.min.x - a.max.x});
    const float dy = std::max({0.0f, a.min.y - b.max.y, b.min.y - a.max.y});
    return std::hypot(dx, dy) * engine.viewport().y / (2 * engine.camera().orthographicSize);
}

bool everyButtonOn(const engine::Engine& engine) {
    return std::all_of(engine.objects().begin(), engine.objects().end(),
                       [](const auto& o) { return !o->button || o->persistent() || o->button->enabled; });
}

// Measured where the buttons rest, once a child can tap them, with the panel filled by an ad.
TEST(TapAreasTest, TheNativeAdPanelStandsWellAwayFromEveryButtonAndInView) {
    constexpr float kLeastGapPixels = 64;
    std::ifstream table(testsupport::contentScene("scenes.json"));
    const auto files = nlohmann::json::parse(table)["scenes"].get<std::vector<std::string>>();
    int scenesWithAPanel = 0;
    for (int index = 0; index < static_cast<int>(files.size()); ++index) {
        testsupport::TempDir dir;
        app::Options options = testsupport::headlessOptions(dir);
        options.scene = index;
        testsupport::HeadlessGame game(options);
        const engine::Engine& e = game.engine();
        if (!e.tryFind("nativePanel")) continue;
        ++scenesWithAPanel;
        while (e.sceneIndex() == index && e.now() < 30 && !(everyButtonOn(e) && e.find("nativePanel").activeSelf()))
            game.frame();
        ASSERT_EQ(e.sceneIndex(), index) << files[index];
        ASSERT_TRUE(everyButtonOn(e) && e.find("nativePanel").activeSelf()) << files[index];
        const engine::Bounds panel = e.find("nativePanel").rendererBounds();
        EXPECT_TRUE(testsupport::contains(testsupport::view(e), panel))
            << files[index] << ": the panel leaves the view";
        for (const auto& owned : e.objects()) {
            if (!owned->button || owned->persistent()) continue;
            EXPECT_GE(gapPixels(e, panel, testsupport::tapArea(*owned)), kLeastGapPixels)
                << files[index] << ": the panel is too near '" << owned->name() << "'";
        }
    }
    EXPECT_EQ(scenesWithAPanel, 2) << "the menu and the delivery scene";
}

}  // namespace

// The paint shop (scene 6) run headless from its own start, as `--scene 6` runs it: the palette
// arrives, a colour tap sets exactly one flag, each press of the pipe sprays for four seconds and
// then paints the car, and the next button is untappable until `option` brings it in.

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "app/autoplay/button_watch.hpp"
#include "drag/pipe_drag.hpp"
#include "engine/engine.hpp"
#include "flow/game_manager.hpp"
#include "flow/scene_table.hpp"
#include "support/headless_game.hpp"

namespace {

using engine::GameObject;
using engine::Vec3;
using flow::GameManager;
using testsupport::HeadlessGame;

// Allowed error in seconds when two trace times are subtracted. It is far below one frame of 1/60
// s, so a wait that ends a frame early or late fails.
constexpr double kTraceTime = 1e-5;
constexpr double kChoosing = 2.5;  // the palette has arrived and the colours are alive

// One row ties a colour's button to everything its choice should lead to: the flag, the particle
// object that sprays, the method name the trace shows when the car is painted, and the sprite the
// car ends with. The member pointer lets one loop read a different flag for each row.
struct Colour {
    const char* button;
    bool GameManager::*flag;
    const char* spray;
    const char* carStep;
    const char* carSprite;
};

// The sprite names do not follow the colours (yellow ends as green_car_03, purple as pipe_03), so
// they cannot be derived from the button. The 6 must match the rows: a row too few would be
// zero-filled, and flagsSet() would read through a null member pointer.
constexpr std::array<Colour, 6> kColours{{
    {"colorRed", &GameManager::red, "red_paint", "carRedAction", "red_car_03"},
    {"colorYellow", &GameManager::yellow, "yellow_paint", "carYellowAction", "green_car_03"},
    {"colorPurple", &GameManager::purple, "purple_paint", "carPurpleAction", "pipe_03"},
    {"colorBlack", &GameManager::black, "black_paint", "carBlackAction", "black002"},
    {"colorBlue", &GameManager::blue, "blue_paint", "carBlueAction", "blue4"},
    {"colorPink", &GameManager::pink, "pink_paint", "carPinkAction", "pink0"},
}};

// The names of the flags that are true.
std::string flagsSet() {
    // Joins the button names, in table order with a space between, so red and pink together give
    // "colorRed colorPink". Comparing the result with a single name therefore checks that this
    // flag is set and the other five are not.
    std::string set;
    for (const Colour& c : kColours)
        if (GameManager::Instance().*c.flag) set += std::string(set.empty() ? "" : " ") + c.button;
    return set;
}

class PaintShopTest : public ::testing::Test {
protected:
    // The last visit's colour is still in the flags when the scene starts.
    void start() {
        GameManager::Instance().pink = true;
        app::Options o = testsupport::headlessOptions(dir_);
        o.scene = flow::scenes::kPaintShop;
        game_.emplace(o);
    }
    GameObject& object(const char* name) { return game_->engine().find(name); }
    double now() { return game_->engine().now(); }
    int pipeDrags() {
        int drags = 0;
        for (const auto& behaviour : object("pipe").behaviours())
            if (dynamic_cast<const drag::Drag1*>(behaviour.get()) && !behaviour->removed()) ++drags;
        return drags;
    }
    bool pipeDraggable() { return pipeDrags() > 0; }
    // Presses the pipe, holds it still for `seconds` and lets go.
    void holdPipe(double seconds) {
        engine::Engine& e = game_->engine();
        const engine::Vec2 screen = e.camera().worldToScreen(app::autoplay::tapPoint(object("pipe")), e.viewport());
        e.setPointer(screen, true);
        game_->runFor(seconds);
        e.setPointer(screen, false);
        game_->frame();
    }
    // Picks red and presses the pipe twice, `gap` seconds apart, then waits for the palette the
    // first painting brings back; the second press's spray is still on its way. Returns the
    // second press's game time.
    double sprayRedTwiceAndWaitForThePalette(double gap) {
        game_->runUntil(kChoosing);
        game_->tap("colorRed");
        game_->runFor(0.5);
        const double firstPress = now();
        game_->tap("pipe");
        game_->runFor(gap);
        const double secondPress = now();
        game_->tap("pipe");
        game_->runUntil(firstPress + 4 + 2.5 + 0.1);
        return secondPress;
    }
    // How far the pipe's scale strays from where it stands now over the next second.
    float pulseOverASecond() {
        const float rest = object("pipe").localScale().x;
        float furthest = 0;
        for (int i = 0; i < 60; ++i) {
            game_->frame();
            furthest = std::max(furthest, std::abs(object("pipe").localScale().x - rest));
        }
        return furthest;
    }

    // Declared before game_, so it is destroyed after it: the folder with the trace must outlast
    // the game that writes there.
    testsupport::TempDir dir_;
    std::optional<HeadlessGame> game_;
};

TEST_F(PaintShopTest, TapsDuringTheSlideDoNothingAndAfterItExactlyOneFlagIsSet) {
    start();
    EXPECT_EQ(flagsSet(), "");
    game_->runUntil(1);
    // Each tap runs six frames, so the two together end at about 1.2 s, well before the palette
    // has arrived.
    game_->tap("colorRed");
    game_->tap("colorPink");
    EXPECT_EQ(flagsSet(), "");
    EXPECT_EQ(object("hand1").sprite->colour.a, 0);
    game_->runUntil(kChoosing);
    // Compared exactly on purpose: the slide has to finish on its target, not merely near it.
    EXPECT_EQ(object("color").position().x, -5.12f);
    EXPECT_EQ(object("colorBlack").position().y, -2.75f);
    EXPECT_EQ(object("colorYellow").position().y, -2.75f);
    EXPECT_EQ(object("hand1").sprite->colour.a, 1);
    game_->tap("colorBlue");
    EXPECT_EQ(flagsSet(), "colorBlue");
    // The choice moves the hint from the first hand to the second; an alpha of 0 hides a hand and
    // 1 shows it.
    EXPECT_EQ(object("hand1").sprite->colour.a, 0);
    EXPECT_EQ(object("hand2").sprite->colour.a, 1);
    game_->tap("colorRed");  // the buttons are off until the car is painted
    EXPECT_EQ(flagsSet(), "colorBlue");
    const testsupport::Trace trace = game_->finish();
    // Four colour taps were made, two during the slide, then blue, then red. Only blue may have
    // reached Paint.
    EXPECT_EQ(trace.all("call", {{"object", "Paint"}, {"via", "tap"}}).size(), 1u);
}

TEST_F(PaintShopTest, EachColourSpraysForFourSecondsThenShowsItsOwnCarSprite) {
    for (const Colour& c : kColours) {
        SCOPED_TRACE(c.button);
        start();
        game_->runUntil(kChoosing);
        game_->tap(c.button);
        game_->runFor(0.5);
        EXPECT_EQ(object("car").sprite->name, "primer");
        game_->tap("pipe");
        EXPECT_TRUE(object(c.spray).particles->playing);
        EXPECT_TRUE(object("paintSound").sound->playing);
        // The spray ends 4 s after the press, so 5 s leaves nearly a second to spare, yet stops
        // short of option, which comes 2.5 s after the painting.
        game_->runFor(5);
        EXPECT_EQ(object("car").sprite->name, c.carSprite);
        EXPECT_FALSE(object(c.spray).particles->playing);
        EXPECT_FALSE(object("paintSound").sound->playing);
        EXPECT_EQ(flagsSet(), c.button);
        const testsupport::Trace trace = game_->finish();

        const auto press = trace.times("call", {{"method", "pipeAction"}});
        const auto painted = trace.times("call", {{"method", c.carStep}});
        // These must be ASSERTs, since the next check indexes both lists. A failure ends the whole
        // test, so the colours after this one are not tried.
        ASSERT_EQ(press.size(), 1u);
        ASSERT_EQ(painted.size(), 1u);
        EXPECT_NEAR(painted[0] - press[0], 4, kTraceTime);
        EXPECT_EQ(trace.all("particles.play", {{"object", "1"}}).size(), 1u);
        EXPECT_EQ(trace.all("sound.play", {{"object", "great"}}).size(), 1u);
        game_.reset();
    }
}

TEST_F(PaintShopTest, ASecondPressWithinTheSprayPaintsTwiceAndASecondColourReplacesTheFlag) {
    start();
    game_->runUntil(kChoosing);
    game_->tap("colorYellow");
    game_->runFor(0.5);
    game_->tap("pipe");
    game_->runFor(2);
    // This press comes about 2.1 s after the first, while the first spray still has almost 2 s to
    // run. The paintings are then due about 4 s and 6.1 s after the first press.
    game_->tap("pipe");
    game_->runFor(4.5);
    EXPECT_EQ(object("car").sprite->name, "green_car_03");
    game_->runFor(3);  // past the first option
    game_->tap("colorPurple");
    EXPECT_EQ(flagsSet(), "colorPurple");
    EXPECT_EQ(object("car").sprite->name, "green_car_03");  // not sprayed yet
    const testsupport::Trace trace = game_->finish();

    const auto presses = trace.times("call", {{"method", "pipeAction"}});
    const auto painted = trace.times("call", {{"method", "carYellowAction"}});
    const auto options = trace.times("call", {{"method", "option"}});
    ASSERT_EQ(presses.size(), 2u);
    ASSERT_EQ(painted.size(), 2u);
    ASSERT_GE(options.size(), 1u);
    // Pairing by index works because both presses wait equally long, so the paintings come in the
    // order of the presses.
    for (std::size_t i = 0; i < 2; ++i) EXPECT_NEAR(painted[i] - presses[i], 4, kTraceTime);
    EXPECT_EQ(trace.all("sound.play", {{"object", "great"}}).size(), 2u);
    EXPECT_NEAR(options[0] - painted[0], 2.5, kTraceTime);
}

TEST_F(PaintShopTest, TheNextButtonIsUntappableUntilOptionBringsItIn) {
    start();
    game_->runUntil(kChoosing);
    EXPECT_EQ(object("nextButton").localScale().x, 0);
    EXPECT_EQ(object("nextButton").collider->size, (engine::Vec2{0, 0}));
    game_->tap("nextButton");
    game_->tap("colorRed");
    game_->runFor(0.5);
    game_->tap("pipe");
    game_->runFor(4 + 2.5 - 0.2);  // just before option
    game_->tap("nextButton");
    EXPECT_EQ(game_->engine().sceneIndex(), flow::scenes::kPaintShop);
    game_->runFor(1.5);
    const Vec3 scale = object("nextButton").localScale();
    EXPECT_EQ(scale.x, 1);
    EXPECT_EQ(scale.y, 1);
    EXPECT_EQ(object("nextButton").collider->size, (engine::Vec2{1, 1}));
    game_->tap("nextButton");
    game_->frame();
    EXPECT_EQ(game_->engine().sceneIndex(), flow::scenes::kDelivery);
    const testsupport::Trace trace = game_->finish();

    const auto option = trace.first("call", {{"method", "option"}});
    const auto collider = trace.first("collider", {{"object", "nextButton"}});
    ASSERT_TRUE(option && collider);
    EXPECT_EQ((*collider)["size"], nlohmann::json::array({1.0, 1.0}));
    EXPECT_EQ((*collider)["frame"], (*option)["frame"]);
    EXPECT_EQ(trace.all("call", {{"method", "next"}}).size(), 1u);
}

// The second press's car step comes after the first one's option: a colour picked in between
// is the one that gets painted, with its own pipe drag and hint, and only its own step acts.
TEST_F(PaintShopTest, ACarStepFromBeforeTheLatestPickLeavesThatPickAlone) {
    start();
    sprayRedTwiceAndWaitForThePalette(3);  // the first option has come, the second car step not yet
    ASSERT_EQ(object("car").sprite->name, "red_car_03");
    game_->tap("colorBlue");
    game_->runFor(1);  // past the second press's car step

    EXPECT_EQ(object("car").sprite->name, "red_car_03");
    EXPECT_TRUE(pipeDraggable());
    EXPECT_EQ(object("hand1").sprite->colour.a, 0);
    EXPECT_EQ(object("hand2").sprite->colour.a, 1);
    EXPECT_FALSE(object("red_paint").particles->playing);
    game_->tap("pipe");
    EXPECT_TRUE(object("blue_paint").particles->playing);
    game_->runFor(4.5);
    EXPECT_EQ(object("car").sprite->name, "blue4");
    EXPECT_EQ(flagsSet(), "colorBlue");
    EXPECT_FALSE(pipeDraggable());
    EXPECT_EQ(object("hand2").sprite->colour.a, 0);
    game_->runFor(2.5);
    EXPECT_TRUE(object("colorRed").button->enabled);
    EXPECT_EQ(object("hand1").sprite->colour.a, 1);
    const testsupport::Trace trace = game_->finish();

    const auto painted = trace.times("call", {{"method", "carBlueAction"}});
    const auto options = trace.times("call", {{"method", "option"}});
    ASSERT_EQ(painted.size(), 1u);
    ASSERT_EQ(options.size(), 2u);  // the first press's and the blue one's: none for the stale step
    EXPECT_NEAR(options[1] - painted[0], 2.5, kTraceTime);
    EXPECT_EQ(trace.all("sound.play", {{"object", "great"}}).size(), 2u);
}

// The palette comes back with each painting, also while a later spray is still on its way to the
// car: a pick then finds the pipe draggable already, and it stays one drag, so that one press is
// one spray.
TEST_F(PaintShopTest, APickWhileASprayIsOnItsWayLeavesThePipeOneDrag) {
    start();
    const double secondPress = sprayRedTwiceAndWaitForThePalette(2);
    game_->tap("colorBlack");
    game_->runFor(0.5);
    game_->tap("pipe");                            // black is on its way
    game_->runUntil(secondPress + 4 + 2.5 + 0.1);  // the second painting's palette
    ASSERT_TRUE(object("colorBlue").button->enabled);
    ASSERT_EQ(pipeDrags(), 1);
    game_->tap("colorBlue");
    EXPECT_EQ(pipeDrags(), 1);
    game_->runFor(0.5);
    game_->tap("pipe");
    game_->runFor(4.5);
    EXPECT_EQ(object("car").sprite->name, "blue4");
    EXPECT_EQ(pipeDrags(), 0);
    const testsupport::Trace trace = game_->finish();
    EXPECT_EQ(trace.all("call", {{"method", "pipeAction"}}).size(), 4u) << "one spray a press";
    EXPECT_EQ(trace.all("call", {{"method", "carBlueAction"}}).size(), 1u);
}

// A spray held through its car step leaves the pulse paused at the pipe's rest scale, where the
// next pick asks for the very same pulse: the pipe must pulse all the same.
TEST_F(PaintShopTest, ThePipePulsesOnASecondPickWhetherTheSprayWasHeldOrLetGo) {
    struct Case {
        const char* name;
        double held;  // seconds the first press holds the pipe
    };
    for (const Case& c : {Case{"let go before the car step", 1}, Case{"held through the car step", 5}}) {
        SCOPED_TRACE(c.name);
        start();
        game_->runUntil(kChoosing);
        game_->tap("colorRed");
        game_->runFor(0.5);
        EXPECT_GT(pulseOverASecond(), 0.05f);
        holdPipe(c.held);
        game_->runFor(4 + 2.5 + 0.2 - c.held);  // past the option
        ASSERT_TRUE(object("colorBlue").button->enabled);
        EXPECT_EQ(pulseOverASecond(), 0);  // painted: the pulse waits
        game_->tap("colorBlue");
        EXPECT_GT(pulseOverASecond(), 0.05f);
        game_.reset();
    }
}

}  // namespace

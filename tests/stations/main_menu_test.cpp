// The main menu on the real scene, run headless: the title show's timeline, where everything
// starts and ends, the buttons that come alive at 4 s and not before, the rate button's page
// behind its hold, and a scene without "titleSound", whose show never starts.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "flow/scene_table.hpp"
#include "stations/main_menu.hpp"
#include "support/headless_game.hpp"

namespace {

using testsupport::HeadlessGame;
using testsupport::Trace;

// Runs the menu to a chosen time, then compares the trace's timeline and the objects' resting
// places with what is expected. The kArrivals table serves both the timing test and the layout
// test, so a figure added there is checked by both. The layout tests work on upright boxes through
// small helpers for view, overlap and containment. The button tests act shortly after
// kButtonsAlive and read the outcome from the current scene and from the calls and opened pages in
// the trace.
constexpr double kFrame = 1.0 / 60;
constexpr double kButtonsAlive = 4 + kFrame;  // the play button's tween ends at 4 s; its completion a frame later

// GoogleTest builds a new fixture for each test, so each gets its own directory. It outlives the
// game, which is a local of the test body.
class MainMenuTest : public ::testing::Test {
protected:
    app::Options options() const { return testsupport::headlessOptions(dir_); }
    testsupport::TempDir dir_;
};

// One object's move into view, with its nominal times on a timeline without frame delays.
struct Arrival {
    const char* object;
    double from, to;    // seconds of the move
    const char* sound;  // played as the move starts, or nullptr
    int link;           // moves before it in the chain of completions
};

// The two buttons start at 3 s but have link 0: they do not wait for the driver's completion, so
// they get no extra allowance for the chain.
const Arrival kArrivals[] = {
    {"title", 0, 1, "titleSound", 0}, {"car", 1, 2, "car_skid", 1},       {"man", 2, 3, "manArrival", 2},
    {"playButton", 3, 4, nullptr, 0}, {"rateusButton", 3, 4, nullptr, 0},
};

// A completion lands a frame after its tween's end and the next tween begins a frame after its
// request, so each link of the chain may add two frames to the nominal timeline.
void expectAround(double actual, double expected, int link, const std::string& what) {
    EXPECT_GE(actual, expected - 1e-6) << what;
    // For the driver, with link 2, this allows five frames: a move due at 2 s may start as late as
    // about 2.083 s.
    EXPECT_LE(actual, expected + (2 * link + 1) * kFrame + 1e-6) << what;
}

TEST_F(MainMenuTest, TitleShowRunsTitleCarDriverThenButtons) {
    HeadlessGame game(options());
    game.runUntil(6);
    const Trace trace = game.finish();
    for (const Arrival& a : kArrivals) {
        const auto start = trace.first("tween.start", {{"object", a.object}, {"kind", "move"}});
        const auto end = trace.first("tween.end", {{"object", a.object}, {"kind", "move"}});
        // Both are dereferenced below, so the test has to stop here if either is absent.
        ASSERT_TRUE(start && end) << a.object;
        expectAround((*start)["t"], a.from, a.link, std::string(a.object) + " starts");
        expectAround((*end)["t"], a.to, a.link, std::string(a.object) + " ends");
        if (!a.sound) continue;
        const auto sound = trace.first("sound.play", {{"object", a.sound}});
        ASSERT_TRUE(sound) << a.sound;
        expectAround((*sound)["t"], a.from, a.link, std::string(a.sound) + " plays");
        // The sound is played as the move is requested and the tween begins up to a frame later,
        // so the two may be one frame apart.
        EXPECT_LE((*start)["frame"].get<int>() - (*sound)["frame"].get<int>(), 1)
            << a.sound << " plays as the move starts";
    }
    const auto squeeze = trace.first("tween.start", {{"object", "man"}, {"kind", "scale"}});
    ASSERT_TRUE(squeeze);
    // The squeeze follows the end of the driver's own move, which makes it the third link.
    expectAround((*squeeze)["t"], 3, 3, "the driver's squeeze");
    const auto wobble = trace.first("tween.start", {{"object", "playButton"}, {"kind", "rotate"}});
    ASSERT_TRUE(wobble);
    expectAround((*wobble)["t"], 4, 1, "the play button's wobble");
    const auto enabled = trace.all("button", {{"enabled", true}});
    // Exactly two enablings, both at the same time, also rule out a button that came alive earlier
    // for a moment.
    ASSERT_EQ(enabled.size(), 2u);
    for (const auto& e : enabled) EXPECT_NEAR(e["t"].get<double>(), kButtonsAlive, 1e-6) << e["object"];
}

// The view is 10 units tall and 16:9 wide.
constexpr float kHalfHeight = 5, kHalfWidth = 5 * 16.0f / 9;

// A box that just touches the edge of the view does not count as out of it; it must lie wholly
// beyond one side.
bool outOfView(const engine::Bounds& b) {
    return b.min.x > kHalfWidth || b.max.x < -kHalfWidth || b.min.y > kHalfHeight || b.max.y < -kHalfHeight;
}

bool inView(const engine::Bounds& b) {
    return b.min.x >= -kHalfWidth && b.max.x <= kHalfWidth && b.min.y >= -kHalfHeight && b.max.y <= kHalfHeight;
}

// Boxes that only share an edge do not overlap: 0 to 1 and 1 to 2 are apart.
bool overlap(const engine::Bounds& a, const engine::Bounds& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// The starting places are read before any frame has been run, and the resting places at 6 s, when
// the moves are over.
TEST_F(MainMenuTest, EverythingComesInFromOffScreenAndRestsApart) {
    HeadlessGame game(options());
    for (const Arrival& a : kArrivals)
        EXPECT_TRUE(outOfView(game.engine().find(a.object).rendererBounds())) << a.object << " starts out of view";
    game.runUntil(6);
    engine::Engine& e = game.engine();
    EXPECT_FLOAT_EQ(e.find("title").position().y, 1.35f);
    EXPECT_FLOAT_EQ(e.find("car").position().x, 1.703867f);
    EXPECT_FLOAT_EQ(e.find("man").position().x, -2.331899f);
    EXPECT_FLOAT_EQ(e.find("playButton").position().y, -0.4165013f);
    EXPECT_FLOAT_EQ(e.find("rateusButton").position().x, 1.55f);
    for (const Arrival& a : kArrivals)
        EXPECT_TRUE(inView(e.find(a.object).rendererBounds())) << a.object << " rests in view";
    // The buttons must stay clear of each other and of the pictures, or one covers the other's taps.
    for (const char* button : {"playButton", "rateusButton"})
        for (const Arrival& a : kArrivals) {
            // Compared as a string because two char pointers would compare addresses, not text.
            if (a.object == std::string(button)) continue;
            EXPECT_FALSE(overlap(e.find(button).rendererBounds(), e.find(a.object).rendererBounds()))
                << button << " overlaps " << a.object;
        }
}

// The box an image or text element takes, in world units.
engine::Bounds elementBounds(const engine::GameObject& o) {
    // The object must have an image or a text, as the text is dereferenced when there is no image;
    // the caller skips objects with neither.
    const engine::Vec2 size = o.image ? o.image->size : o.text->size;
    const engine::Vec3 at = o.position(), scale = o.lossyScale();
    // The position is taken as the box's centre, so half the scaled size goes to each side: 200
    // units at scale 0.01 reach 1 to the left and right.
    const float hw = size.x * scale.x / 2, hh = size.y * scale.y / 2;
    return {{at.x - hw, at.y - hh, at.z}, {at.x + hw, at.y + hh, at.z}};
}

bool inside(const engine::Bounds& inner, const engine::Bounds& outer) {
    return inner.min.x >= outer.min.x && inner.max.x <= outer.max.x && inner.min.y >= outer.min.y &&
           inner.max.y <= outer.max.y;
}

// Checks the panel hidden at the start, then filled, then clear of the other figures, and last
// that its contents stay within its own box.
TEST_F(MainMenuTest, TheNativePanelFillsWithATestAdClearOfEveryButtonAndFigure) {
    HeadlessGame game(options());
    engine::Engine& e = game.engine();
    EXPECT_FALSE(e.find("nativePanel").activeSelf()) << "hidden until an ad arrives";
    game.runUntil(6);
    const engine::GameObject& panel = e.find("nativePanel");
    ASSERT_TRUE(panel.activeSelf());
    EXPECT_TRUE(e.find("nativeHeadline").text->text.starts_with("Test Ad: ")) << e.find("nativeHeadline").text->text;
    EXPECT_TRUE(e.find("nativeIcon").image->pixels);
    const engine::Bounds box = panel.rendererBounds();
    EXPECT_TRUE(inView(box));
    for (const char* other : {"playButton", "rateusButton", "title", "man", "car"})
        EXPECT_FALSE(overlap(box, e.find(other).rendererBounds())) << "the panel covers " << other;
    int elements = 0;
    for (const auto& o : e.objects()) {
        // Walks all objects and keeps those below the panel that show something, at any depth.
        if (!o->isDescendantOf(panel) || !(o->image || o->text)) continue;
        ++elements;
        EXPECT_TRUE(inside(elementBounds(*o), box)) << o->name() << " leaves the panel";
    }
    // Without the count, the loop would pass just as well with no elements found.
    EXPECT_EQ(elements, 6) << "icon, image, ad-choices logo, headline, advertiser, call to action";
}

TEST_F(MainMenuTest, TapsBeforeTheButtonsComeAliveDoNothing) {
    HeadlessGame game(options());
    // The last two times fall while the buttons are riding in, between 3 and 4 s, when they can be
    // seen but must not react.
    for (double t : {2.0, 3.5, 3.85}) {
        game.runUntil(t);
        game.tap("playButton");
        game.tap("rateusButton");
    }
    EXPECT_EQ(game.engine().sceneIndex(), flow::scenes::kMainMenu);
    game.runUntil(kButtonsAlive + 0.1);
    game.tap("playButton");
    EXPECT_EQ(game.engine().sceneIndex(), flow::scenes::kLoading) << "the same tap works once the buttons are alive";
    const Trace trace = game.finish();
    EXPECT_TRUE(trace.all("url").empty());
    const auto taps = trace.all("call", {{"via", "tap"}});
    // Refused taps leave no call in the trace, so the one entry is the tap made after the buttons
    // came alive.
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0]["method"], "next");
}

// The store page is for grown-ups: only a hold of the whole gate opens it, once per hold, and
// the menu stays as it was.
TEST_F(MainMenuTest, RateButtonOpensTheStorePageOnlyAfterAFullHold) {
    struct Case {
        const char* what;
        // The gate is 2 s, so the case just short of it holds for about 1.967 s.
        double held;  // seconds held after the press, or below 0 for a tap
        std::size_t opened;
    };
    const Case cases[] = {
        {"taps", -1, 0},
        {"a hold a frame short of the gate", 2 - 2 * kFrame, 0},
        {"a hold of half the gate", 1, 0},
        {"a full hold", 2, 1},
        {"a hold long past the gate", 4, 1},
    };
    for (const Case& c : cases) {
        // A new directory and game for each case, so the pages opened in one are not counted in
        // the next.
        testsupport::TempDir dir;
        HeadlessGame game(testsupport::headlessOptions(dir));
        game.runUntil(kButtonsAlive + 0.1);
        if (c.held < 0) {
            // Several taps in a row, since their short presses must not add up to a hold.
            for (int i = 0; i < 3; ++i) game.tap("rateusButton");
        } else {
            game.hold("rateusButton", c.held);
        }
        EXPECT_EQ(game.engine().sceneIndex(), flow::scenes::kMainMenu) << c.what;
        EXPECT_TRUE(game.engine().find("playButton").button->enabled) << c.what;
        const Trace trace = game.finish();
        const auto opened = trace.all("url");
        // The 4 s hold is twice the gate and still opens the page once: the gate does not start
        // again until the next press.
        ASSERT_EQ(opened.size(), c.opened) << c.what;
        for (const auto& e : opened) EXPECT_EQ(e["url"], stations::MainMenu::kStorePage);
    }
}

TEST_F(MainMenuTest, EachFullHoldOpensTheStorePageAgainAndTheGateCountsFromThePress) {
    HeadlessGame game(options());
    game.runUntil(kButtonsAlive + 0.1);
    for (int i = 0; i < 2; ++i) game.hold("rateusButton", 2);
    for (int i = 0; i < 4; ++i) game.hold("rateusButton", 1.5);  // short holds never add up
    const Trace trace = game.finish();
    const auto downs = trace.times("pointer.down", {{"object", "rateusButton"}});
    const auto opened = trace.times("url");
    ASSERT_EQ(opened.size(), 2u);
    // There are six presses but two openings. The full holds come first, so equal indexes belong
    // together.
    for (std::size_t i = 0; i < opened.size(); ++i) EXPECT_NEAR(opened[i] - downs[i], 2, 1e-6);
    const std::string url = stations::MainMenu::kStorePage;
    // Skips the three characters of "://", so the search for the path's slash starts at the host
    // and does not stop at the scheme's own slashes.
    const auto host = url.find("://") + 3;
    const auto path = url.find('/', host), query = url.find('?');
    EXPECT_EQ(url.substr(path, query - path), "/store/apps/details");
    // Comparing the whole rest of the address means that a further parameter would fail the test
    // too.
    EXPECT_EQ(url.substr(query + 1), "id=com.brindlewick.tinkerlane");
}

TEST_F(MainMenuTest, PlayLoadsTheLoadingPause) {
    HeadlessGame game(options());
    game.runUntil(kButtonsAlive + 0.1);
    game.tap("playButton");
    EXPECT_EQ(game.engine().sceneIndex(), flow::scenes::kLoading);
    const Trace trace = game.finish();
    // The way matters as well as the result: the scene must change through the tapped button's
    // `next` call.
    EXPECT_TRUE(trace.first("call", {{"object", "mainMenu"}, {"method", "next"}, {"via", "tap"}}));
    EXPECT_TRUE(trace.first("scene.load", {{"index", flow::scenes::kLoading}}));
}

TEST_F(MainMenuTest, WithoutTitleSoundTheShowNeverStartsAndTheButtonsStayDead) {
    app::Options o = options();
    // Replaces the real scenes with the fixture's, whose menu has no "titleSound".
    o.scenes = TL_STATIONS_FIXTURES;
    HeadlessGame game(o);
    // Twice the time the buttons need in the real scene, so a show that was only late would be
    // noticed.
    game.runUntil(8);
    game.tap("playButton");
    EXPECT_EQ(game.engine().sceneIndex(), 0);
    EXPECT_FLOAT_EQ(game.engine().find("title").position().y, 7) << "the title never moved";
    const Trace trace = game.finish();
    EXPECT_EQ(trace.all("button", {{"enabled", false}}).size(), 2u) << "the steps before the missing sound stay done";
    EXPECT_TRUE(trace.all("button", {{"enabled", true}}).empty());
    // Neither the title nor the buttons may move, although the buttons are not part of the title's
    // chain.
    EXPECT_TRUE(trace.all("tween.start").empty());
    EXPECT_FALSE(trace.first("call", {{"method", "showCar"}}));
}

}  // namespace

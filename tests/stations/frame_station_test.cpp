// The frame station (scene 2) run headless from its own start, as `--scene 2` runs it: one tap
// on the machine's button, once the meter has landed, drives the whole show to scene 3. Besides
// the timeline, what the player sees: the frame hidden in the machine until it is taken, then
// whole on the grip and over everything on its way off the screen, the meter gone behind the rail.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "flow/scene_table.hpp"
#include "support/headless_game.hpp"
#include "support/on_screen.hpp"

namespace {

using engine::GameObject;
using engine::Vec3;
using testsupport::HeadlessGame;
using testsupport::Sight;

constexpr double kFrame = 1.0 / 60;
constexpr double kTraceTime = 1e-5;  // the trace writes times to the microsecond
constexpr double kTapReady = 7.5;    // the meter has landed and the button is lit by then

// The lifter and what it carries that the player can see.
void collectShown(GameObject& object, std::vector<GameObject*>& parts) {
    if (testsupport::shown(object)) parts.push_back(&object);
    for (GameObject* child : object.children()) collectShown(*child, parts);
}

void expectNear(Vec3 a, Vec3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

class FrameStationTest : public ::testing::Test {
protected:
    FrameStationTest() : game_(options()) {}

    app::Options options() const {
        app::Options o = testsupport::headlessOptions(dir_);
        o.scene = flow::scenes::kFrameStation;
        return o;
    }
    GameObject& object(const char* name) { return game_.engine().find(name); }
    Sight sight(const char* name) { return testsupport::sight(game_.engine(), object(name)); }
    std::vector<GameObject*> lifterParts() {
        std::vector<GameObject*> parts;
        collectShown(object("lifter"), parts);
        return parts;
    }
    // The frame on the grip with the lifter back up: the moment it hangs there before riding off.
    bool frameHangs() { return object("carFrame").parent() && object("lifter").position().y == 2.59f; }
    bool lifterGone() { return object("lifter").tweens().empty() && object("lifter").position().x == 9.5f; }
    double time(const testsupport::Trace& trace, const char* method) const {
        const auto call = trace.first("call", {{"object", "Scene_01"}, {"method", method}});
        return call ? (*call)["t"].get<double>() : -1;
    }
    // Runs frame by frame until `done` holds, at most `seconds` of game time.
    template <class Done>
    void runUntil(Done done, double seconds) {
        const double end = game_.engine().now() + seconds;
        while (!done() && game_.engine().now() < end) game_.frame();
        ASSERT_TRUE(done()) << "not reached within " << seconds << " s";
    }

    testsupport::TempDir dir_;
    HeadlessGame game_;
};

TEST_F(FrameStationTest, TheButtonTakesOneTapAndOnlyOnceTheMeterHasLanded) {
    game_.runUntil(1);
    game_.tap("button");  // the lifter is still arriving
    game_.runUntil(6.5);
    game_.tap("button");  // the meter is dropping
    game_.runUntil(kTapReady);
    game_.tap("button");
    game_.runFor(2);
    game_.tap("button");  // the machine is running
    game_.runFor(3);
    game_.tap("button");
    const testsupport::Trace trace = game_.finish();

    ASSERT_EQ(trace.all("pointer.down", {{"object", "button"}}).size(), 5u);
    const auto buttonStates = trace.all("button", {{"object", "button"}});
    ASSERT_EQ(buttonStates.size(), 3u);
    EXPECT_EQ(buttonStates[0]["enabled"], false);
    EXPECT_EQ(buttonStates[0]["frame"], 0);  // disabled before the first frame

    const double meterLanded = trace.times("tween.end", {{"object", "meter"}}).at(0);
    EXPECT_EQ(buttonStates[1]["enabled"], true);
    EXPECT_NEAR(buttonStates[1]["t"].get<double>(), meterLanded + kFrame, kTraceTime);
    EXPECT_NEAR(time(trace, "showIndication"), meterLanded + kFrame, kTraceTime);

    const auto taps = trace.times("call", {{"method", "buttonAction"}});
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_GT(taps[0], kTapReady);
    EXPECT_EQ(buttonStates[2]["enabled"], false);
    EXPECT_NEAR(buttonStates[2]["t"].get<double>(), taps[0], kTraceTime);
    EXPECT_EQ(trace.all("tween.start", {{"object", "needle"}}).size(), 1u);
}

TEST_F(FrameStationTest, TheNeedleTurnsByTheRotateRuleAndTheShakeStopsWhenItCompletes) {
    game_.runUntil(kTapReady);
    EXPECT_EQ(object("needle").position(), object("meter").position());  // it sits on the meter
    game_.tap("button");
    game_.runFor(3);
    // -625 is more than half a turn from 0: the needle turns 265 degrees the negative way.
    EXPECT_NEAR(object("needle").rotation().z, -132.5f, 1e-3f);
    game_.frame();  // between two passes of the shake
    const Vec3 shaken = object("bodyMaker").localScale();
    EXPECT_TRUE(shaken.x != 1 || shaken.y != 1);
    game_.runFor(3 - kFrame);
    EXPECT_EQ(object("needle").rotation().z, -265);

    runUntil([&] { return object("bodyMaker").tweens().empty(); }, 0.1);
    const Vec3 stopped = object("bodyMaker").localScale();
    game_.runFor(1);
    EXPECT_EQ(object("bodyMaker").localScale(), stopped);
    const testsupport::Trace trace = game_.finish();

    const auto needleEnd = trace.first("tween.end", {{"object", "needle"}});
    const auto shakeStop = trace.first("tween.stop", {{"object", "bodyMaker"}});
    ASSERT_TRUE(needleEnd && shakeStop);
    EXPECT_EQ((*shakeStop)["frame"].get<int>(), (*needleEnd)["frame"].get<int>() + 1);
    EXPECT_NEAR(time(trace, "moveFrame"), (*shakeStop)["t"].get<double>(), kTraceTime);
}

TEST_F(FrameStationTest, TheMaterialLandsInTheMachineAndVanishesWhenTheFrameIsMade) {
    runUntil([&] { return object("button").button->enabled; }, kTapReady);
    const engine::Bounds material = object("bodyMaterial").rendererBounds();
    const engine::Bounds machine = object("bodyMaker").rendererBounds();
    EXPECT_NEAR(object("bodyMaterial").position().y, -1.4f, 1e-5f);
    EXPECT_EQ(object("bodyMaterial").rotation().z, 360);  // from -10 the rotate rule turns it up to 360
    EXPECT_GT(material.min.x, machine.min.x);
    EXPECT_LT(material.max.x, machine.max.x);
    EXPECT_GT(material.min.y, machine.min.y);
    EXPECT_LT(material.max.y, machine.max.y);

    game_.tap("button");
    game_.runFor(6.1);
    EXPECT_EQ(object("bodyMaterial").sprite->colour.a, 0);
}

TEST_F(FrameStationTest, TheFrameKeepsItsPlacementOnTheGripAndLeavesWithTheLifter) {
    game_.runUntil(kTapReady);
    game_.tap("button");
    Vec3 before = object("carFrame").position();
    float turnBefore = object("carFrame").rotation().z;
    runUntil(
        [&] {
            if (object("carFrame").parent()) return true;
            before = object("carFrame").position();
            turnBefore = object("carFrame").rotation().z;
            return false;
        },
        10);
    GameObject& frame = object("carFrame");
    EXPECT_EQ(frame.parent(), &object("grip"));
    expectNear(frame.position(), before);
    EXPECT_NEAR(frame.rotation().z, turnBefore, 1e-4f);
    EXPECT_NEAR(object("lifter").position().y, 1.49f, 1e-5f);
    // The grip's pads rest on the frame's roof.
    EXPECT_NEAR(object("grip").rendererBounds().min.y, frame.rendererBounds().max.y, 0.05f);
    EXPECT_NEAR(object("grip").position().x, frame.position().x, 1e-4f);

    const Vec3 carried = frame.position() - object("lifter").position();
    runUntil([&] { return object("lifter").tweens().empty() && object("lifter").position().x == 9.5f; }, 10);
    expectNear(object("carFrame").position() - object("lifter").position(), carried);
    EXPECT_NEAR(object("lifter").position().y, 2.59f, 1e-5f);
    EXPECT_EQ(object("carFrame").rotation().z, 0);
}

TEST_F(FrameStationTest, TheLifterComesInFromOffScreenAndTheMaterialHangsClearOfTheMachine) {
    for (GameObject* part : lifterParts())
        EXPECT_TRUE(testsupport::sight(game_.engine(), *part).outOfView) << part->name();
    const engine::Bounds machine = object("bodyMaker").rendererBounds();
    // Until it drops, the material hangs above the machine and its light panel.
    while (object("bodyMaterial").tweens().empty()) {
        const Sight material = sight("bodyMaterial");
        ASSERT_GT(material.bounds.min.y, machine.max.y) << material << " at " << game_.engine().now() << " s";
        ASSERT_TRUE(material.coveredBy.empty()) << material;
        game_.frame();
    }
    EXPECT_NEAR(game_.engine().now(), 5 + kFrame, 1e-6);
}

TEST_F(FrameStationTest, TheFrameStaysHiddenInTheMachineUntilTakenAndThenHangsOnTheGripInFullView) {
    const auto hiddenInMachine = [&] {
        return testsupport::contains(object("bodyMaker").rendererBounds(), object("carFrame").rendererBounds()) &&
               engine::Engine::drawsBefore(object("carFrame"), object("bodyMaker"));
    };
    game_.runUntil(kTapReady);
    EXPECT_TRUE(hiddenInMachine()) << sight("carFrame");
    game_.tap("button");
    runUntil([&] { return object("carFrame").parent() != nullptr; }, 10);
    EXPECT_TRUE(hiddenInMachine()) << sight("carFrame");

    runUntil([&] { return frameHangs(); }, 2);
    const Sight frame = sight("carFrame");
    EXPECT_TRUE(frame.wholeInView) << frame;
    EXPECT_TRUE(frame.coveredBy.empty()) << frame;
}

TEST_F(FrameStationTest, NothingCoversTheFrameOnItsRideAndTheLifterEndsWhollyOffTheRightEdge) {
    game_.runUntil(kTapReady);
    game_.tap("button");
    runUntil([&] { return frameHangs(); }, 10);
    for (int frames = 0; !lifterGone(); ++frames, game_.frame()) {
        ASSERT_LT(frames, 7 * 60) << "the lifter has not left";
        const Sight frame = sight("carFrame");
        ASSERT_TRUE(frame.coveredBy.empty()) << frame << " at " << game_.engine().now() << " s";
    }
    ASSERT_EQ(object("carFrame").parent(), &object("grip"));
    for (GameObject* part : lifterParts()) {
        const Sight s = testsupport::sight(game_.engine(), *part);
        EXPECT_TRUE(s.outOfView) << s;
    }
}

TEST_F(FrameStationTest, TheMeterLeavesTheViewBehindTheRail) {
    game_.runUntil(kTapReady);
    game_.tap("button");
    runUntil([&] { return object("meter").position().y == 4.9f; }, 8);
    const engine::Bounds rail = object("rail").rendererBounds();
    for (const char* part : {"meter", "needle"}) {
        const Sight s = sight(part);
        EXPECT_TRUE(s.outOfView || s.bounds.min.y >= rail.min.y) << s;
        EXPECT_TRUE(engine::Engine::drawsBefore(object(part), object("rail"))) << part;
    }
}

TEST_F(FrameStationTest, TheWholeHintAtTheButtonIsItsTapArea) {
    runUntil([&] { return object("button").button->enabled; }, kTapReady);
    ASSERT_TRUE(testsupport::shown(object("indication")));
    const engine::Bounds tapArea = testsupport::tapArea(object("button"));
    engine::Bounds hint = object("indication").rendererBounds();
    for (int i = 0; i < 60; ++i, game_.frame()) {  // the hint pulses: a full pass out and back
        hint = object("indication").rendererBounds();
        ASSERT_TRUE(testsupport::contains(tapArea, hint))
            << sight("indication") << " at " << game_.engine().now() << " s";
    }
    // A finger on the hand's cuff, at the far end of the hint from the button, presses it too.
    game_.tapAt({(hint.min.x + hint.max.x) / 2, hint.min.y + 0.1f, 0});
    const testsupport::Trace trace = game_.finish();
    EXPECT_EQ(trace.all("call", {{"method", "buttonAction"}, {"via", "tap"}}).size(), 1u);
}

TEST_F(FrameStationTest, SceneThreeLoads16Point7SecondsAfterTheTap) {
    game_.runUntil(kTapReady);
    game_.tap("button");
    runUntil([&] { return game_.engine().sceneIndex() == flow::scenes::kBodyParts; }, 20);
    const testsupport::Trace trace = game_.finish();

    std::vector<std::string> steps;
    for (const auto& call : trace.all("call", {{"object", "Scene_01"}})) steps.push_back(call["method"]);
    EXPECT_EQ(steps, (std::vector<std::string>{"dropMaterial", "showMeter", "showIndication", "buttonAction",
                                               "moveFrame", "attachFrame", "rotateLifter", "celebrations", "next"}));
    EXPECT_NEAR(time(trace, "dropMaterial"), 5 + kFrame, kTraceTime);  // the hook's 3 s delay and 2 s turn

    const auto load = trace.first("scene.load", {{"index", flow::scenes::kBodyParts}});
    ASSERT_TRUE(load);
    const double loadedAt = (*load)["t"].get<double>();
    EXPECT_NEAR(loadedAt - time(trace, "celebrations"), 2.5, kTraceTime);
    // Needle 6 s, descent 1.1 s, ascent 1.1 s, departure 6 s, celebration 2.5 s; each of the four
    // completions lands on the frame after its tween's end.
    EXPECT_NEAR(loadedAt - time(trace, "buttonAction"), 16.7 + 4 * kFrame, kTraceTime);

    EXPECT_TRUE(trace.first("sound.stop", {{"object", "slidingMetal"}}));
    for (const char* burst : {"1", "2", "3", "4", "5"})
        EXPECT_NEAR(trace.times("particles.play", {{"object", burst}}).at(0), time(trace, "celebrations"), kTraceTime);
    EXPECT_NEAR(trace.times("sound.play", {{"object", "great"}}).at(0), time(trace, "celebrations"), kTraceTime);
}

TEST(FrameStationAutoplayTest, PlaysFromTheMenuThroughTheFrameStationIntoSceneThree) {
    testsupport::TempDir dir;
    app::Options options = testsupport::headlessOptions(dir);
    options.autoplay = true;
    options.exitOnScene = flow::scenes::kBodyParts;
    options.seconds = 60;
    const testsupport::HeadlessRun run = testsupport::runHeadless(options);
    EXPECT_EQ(run.exitCode, 0);
    std::vector<int> loads;
    for (const auto& load : run.trace.all("scene.load")) loads.push_back(load["index"]);
    EXPECT_EQ(loads, (std::vector<int>{flow::scenes::kMainMenu, flow::scenes::kLoading, flow::scenes::kFrameStation,
                                       flow::scenes::kBodyParts}));
    const auto taps = run.trace.all("call", {{"object", "Scene_01"}, {"method", "buttonAction"}});
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0]["via"], "tap");
}

}  // namespace

// The body-parts station (scene 3) run headless from its own start, as `--scene 3` runs it: the
// five lifter parts dragged onto the car one after another, then one tyre choice and its wheels.

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/autoplay/button_watch.hpp"
#include "drag/drag.hpp"
#include "engine/engine.hpp"
#include "flow/scene_table.hpp"
#include "support/headless_game.hpp"

namespace {

using engine::GameObject;
using engine::Vec3;
using testsupport::HeadlessGame;

constexpr double kFrame = 1.0 / 60;
constexpr double kTraceTime = 1e-5;  // the trace writes times to the microsecond
constexpr float kFinger = 0.25f;     // the least margin a drop target leaves around a part's collider

// One row per part: the object dragged, the lifter that brings it, the sprite it is dropped on,
// the scene's method called once it is fitted, and where its pivot then stands relative to the
// lifter's.
struct LifterPart {
    const char* part;
    const char* lifter;
    const char* target;
    const char* exit;
    float fittedX, fittedY;
};

// Listed in the order the lifters bring them: fitParts waits for them one by one, and the
// celebration test expects the exit calls to be in this order.
constexpr std::array kParts{
    LifterPart{"door", "lifterDoor", "rectDoor", "removeLifterDoor", 2.855917f, -1.977898f},
    LifterPart{"sidePart", "lifterSidePart", "rectDoorGlass", "removeLifterSidePart", 2.85964f, -1.990106f},
    LifterPart{"seat", "lifterSeat", "rectBackScreen", "removeLifterSeat", 2.866256f, -1.977285f},
    LifterPart{"backLight", "lifterBackLight", "rectBackLight", "removeLifterBackLight", 2.858161f, -1.967744f},
    LifterPart{"frontLight", "lifterFrontLight", "rectFrontLight", "removeLifterFrontLight", 2.831277f, -1.967628f},
};

// Compares x and y but not z. A tolerance of 0 asks for the very same position.
void expectNear(Vec3 a, Vec3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
}

// The slack is how far the inner box may stick out on each side; z is not looked at.
bool within(const engine::Bounds& inner, const engine::Bounds& outer, float slack) {
    return inner.min.x >= outer.min.x - slack && inner.max.x <= outer.max.x + slack &&
           inner.min.y >= outer.min.y - slack && inner.max.y <= outer.max.y + slack;
}

// Plays the station as a player would, with a pointer moved in world positions and game time
// advanced one frame at a time. The tests wait with runUntil, act with carry or pressAndDrag, then
// read either the objects or the trace that finish() returns.
class BodyPartsStation {
public:
    explicit BodyPartsStation(const testsupport::TempDir& dir) : game_(options(dir)) {}

    static app::Options options(const testsupport::TempDir& dir) {
        app::Options o = testsupport::headlessOptions(dir);
        o.scene = flow::scenes::kBodyParts;
        return o;
    }

    HeadlessGame& game() { return game_; }
    engine::Engine& engine() { return game_.engine(); }
    GameObject& object(const char* name) { return engine().find(name); }
    bool draggable(const char* name) {
        const drag::Drag* drag = object(name).behaviour<drag::Drag>();
        return drag && !drag->removed();
    }

    // Frames until `done` holds, at most `seconds` of game time; false when it never did.
    bool runUntil(const std::function<bool()>& done, double seconds) {
        // The limit is in game time, so a slow machine does not change the result. `done` is asked
        // before the first frame and once more after the loop, so a condition that already holds
        // costs no frame, and one with side effects must bear being asked twice.
        const double end = engine().now() + seconds;
        while (!done() && engine().now() < end) game_.frame();
        return done();
    }

    // Presses the part where a finger would and carries it so that its pivot comes to
    // `pivotGoal`; lets go there. Returns the game time of the frame the part was taken, if it was.
    std::optional<double> carry(const char* part, Vec3 pivotGoal) {
        engine::Engine& e = engine();
        const Vec3 press = app::autoplay::tapPoint(object(part));
        // The finger seldom presses exactly on the pivot, and the part keeps that distance while
        // dragged. With the pivot at x 0 pressed at 0.1, the offset is -0.1, and a goal of 1 needs
        // the finger at 1.1.
        const Vec3 offset = object(part).position() - press;
        std::optional<double> taken;
        constexpr int kSteps = 12;
        // Thirteen frames with the pointer down: the first presses in place, and the next twelve
        // carry the part an equal distance each.
        for (int i = 0; i <= kSteps; ++i) {
            const Vec3 at = press + ((pivotGoal - offset) - press) * (static_cast<float>(i) / kSteps);
            e.setPointer(e.camera().worldToScreen(at, e.viewport()), true);
            game_.frame();
            // A part counts as taken when its Drag goes while the finger is still down. The time
            // is kept from the first such frame, so later waits are measured from the fitting and
            // not from the release.
            if (!taken && !draggable(part)) taken = e.now();
        }
        e.setPointer(e.camera().worldToScreen(pivotGoal - offset, e.viewport()), false);
        game_.frame();
        return taken;
    }

    std::optional<double> dropOnTarget(const char* part, const char* target) {
        const engine::Bounds box = object(target).rendererBounds();
        return carry(part, (box.min + box.max) * 0.5f);
    }

    // Every lifter part, each dragged onto its place as soon as it can be.
    void fitParts() {
        // An ASSERT that fails here returns from this method only; the test that called it goes on
        // and stops at its own next ASSERT.
        for (const LifterPart& p : kParts) {
            ASSERT_TRUE(runUntil([&] { return draggable(p.part); }, 20)) << p.part;
            ASSERT_TRUE(dropOnTarget(p.part, p.target)) << p.part;
        }
    }

    // The first choice is read on behalf of all five.
    bool tyresEnabled() { return object("tyre1").button->enabled; }

    // Presses at `from`, moves to `to` over a few frames and lets go there.
    void pressAndDrag(Vec3 from, Vec3 to) {
        // The same path as in carry, but it steers the finger itself, with no pivot to correct for
        // and no check on what was taken.
        engine::Engine& e = engine();
        constexpr int kSteps = 12;
        for (int i = 0; i <= kSteps; ++i) {
            e.setPointer(e.camera().worldToScreen(from + (to - from) * (static_cast<float>(i) / kSteps), e.viewport()),
                         true);
            game_.frame();
        }
        e.setPointer(e.camera().worldToScreen(to, e.viewport()), false);
        game_.frame();
    }

private:
    HeadlessGame game_;
};

TEST(BodyPartsStationTest, TheFirstFrameHidesEveryHintAndTheSecondHook) {
    testsupport::TempDir dir;
    BodyPartsStation station(dir);
    // One frame lets the scene's start run, as the hints are checked after it and not as loaded.
    station.game().frame();
    for (const char* name : {"hand1", "hand2", "hand3", "hand4", "hand5", "hand6", "hand7", "hand8", "hand9", "hand10",
                             "tyreGlow", "hook2"})
        EXPECT_EQ(station.object(name).sprite->colour.a, 0) << name;
    EXPECT_EQ(station.object("hook1").sprite->colour.a, 1);
}

TEST(BodyPartsStationTest, APartCanBeDraggedOnlyOnceItsLifterHasArrived) {
    testsupport::TempDir dir;
    BodyPartsStation station(dir);
    // The lifter needs about 10 s to arrive, the last 3 of them on its way in, so at 8.5 s it is
    // about halfway through that move. The check below makes sure it has not yet arrived, or the
    // early drag would prove nothing.
    station.game().runUntil(8.5);  // the door's lifter is on its way in
    ASSERT_NE(station.object("lifterDoor").position().x, -2.86f);
    station.carry("door", station.object("rectDoor").position());
    EXPECT_FALSE(station.draggable("door"));

    for (const LifterPart& p : kParts) {
        SCOPED_TRACE(p.part);
        ASSERT_TRUE(station.runUntil([&] { return station.draggable(p.part); }, 20));
        // Compared exactly: a part may become draggable only when its lifter stands at its stop,
        // not merely close to it.
        EXPECT_EQ(station.object(p.lifter).position().x, -2.86f);
        EXPECT_EQ(station.object("hand2").sprite->colour.a, 1);
        station.dropOnTarget(p.part, p.target);
    }
    const testsupport::Trace trace = station.game().finish();
    // Five picks for five parts also shows that the early try at the door made no pick sound.
    EXPECT_EQ(trace.all("sound.play", {{"object", "pick"}}).size(), kParts.size());
    const auto doorArrived = trace.first("tween.end", {{"object", "lifterDoor"}});
    ASSERT_TRUE(doorArrived);
    EXPECT_NEAR((*doorArrived)["t"].get<double>(), 10, 4 * kFrame);  // 4 s down, 3 s up, 3 s in
}

// The drop test reads the part's pivot: where the pivot stands once the part is fitted, its target
// must take it with a finger's margin around the part, and the art must sit on the car.
TEST(BodyPartsStationTest, EachPartIsFittedInItsLiftersSpaceAndStaysWhenTheLifterLeaves) {
    testsupport::TempDir dir;
    BodyPartsStation station(dir);
    for (const LifterPart& p : kParts) {
        SCOPED_TRACE(p.part);
        ASSERT_TRUE(station.runUntil([&] { return station.draggable(p.part); }, 20));
        ASSERT_TRUE(station.dropOnTarget(p.part, p.target));
        GameObject& part = station.object(p.part);
        Vec3 before = part.position();
        // Follows the part up to the frame in which it becomes the scene's child, keeping its
        // position from the frame before. Comparing the two shows that the change of parent did
        // not make it jump.
        ASSERT_TRUE(station.runUntil(
            [&] {
                if (part.parent() == &station.object("Scene_02")) return true;
                before = part.position();
                return false;
            },
            1));
        // The offset is relative to the lifter: the door ends at -2.86 + 2.855917, about -0.004.
        // The height is taken from where the lifter is now.
        EXPECT_NEAR(part.position().x, -2.86f + p.fittedX, 1e-4f);
        EXPECT_NEAR(part.position().y, station.object(p.lifter).position().y + p.fittedY, 1e-4f);
        expectNear(part.position(), before);

        const engine::Bounds target = station.object(p.target).rendererBounds();
        const Vec3 pivot = part.position();
        const engine::Vec2 touch = part.collider->size;
        // Each side needs half the part's collider plus the finger's margin: a collider 1 wide
        // asks for 0.75 between the pivot and either edge of the target.
        EXPECT_GE(pivot.x - target.min.x, touch.x / 2 + kFinger);
        EXPECT_GE(target.max.x - pivot.x, touch.x / 2 + kFinger);
        EXPECT_GE(pivot.y - target.min.y, touch.y / 2 + kFinger);
        EXPECT_GE(target.max.y - pivot.y, touch.y / 2 + kFinger);
        EXPECT_TRUE(within(part.rendererBounds(), station.object("carBody").rendererBounds(), 0.15f));
        // The collider may sit off the pivot, so its box is built around the pivot plus the
        // collider's offset.
        const Vec3 touchCentre = pivot + Vec3{part.collider->offset.x, part.collider->offset.y, 0};
        const engine::Bounds touchBox{touchCentre - Vec3{touch.x / 2, touch.y / 2, 0},
                                      touchCentre + Vec3{touch.x / 2, touch.y / 2, 0}};
        EXPECT_TRUE(within(part.rendererBounds(), touchBox, 1e-4f));  // the finger presses the art

        // The lifter is followed all the way to its end off to the left; a part still attached to
        // it would have gone along.
        ASSERT_TRUE(station.runUntil([&] { return station.object(p.lifter).position().x == -7.2f; }, 5));
        expectNear(part.position(), before);
    }
}

TEST(BodyPartsStationTest, FiveCelebrationsPlayInOrderAsEachPartIsFitted) {
    testsupport::TempDir dir;
    BodyPartsStation station(dir);
    station.fitParts();
    // A tween on the carousel is the first sign that the last celebration is over, so the trace by
    // then holds all five.
    ASSERT_TRUE(station.runUntil([&] { return !station.object("tyres").tweens().empty(); }, 10));
    const testsupport::Trace trace = station.game().finish();

    std::vector<double> exits;
    for (const LifterPart& p : kParts) {
        const auto call = trace.first("call", {{"object", "Scene_02"}, {"method", p.exit}});
        ASSERT_TRUE(call) << p.exit;
        exits.push_back((*call)["t"].get<double>());
    }
    EXPECT_TRUE(std::is_sorted(exits.begin(), exits.end()));
    for (const char* source : {"1", "2", "3", "4", "5"}) {
        const auto plays = trace.times("particles.play", {{"object", source}});
        // Each of the five particle sources must play at every exit, 25 plays in all. The sizes
        // are asserted first because the loop below uses one index for both lists.
        ASSERT_EQ(plays.size(), exits.size()) << source;
        for (std::size_t i = 0; i < exits.size(); ++i) EXPECT_NEAR(plays[i], exits[i], kTraceTime) << source;
    }
    EXPECT_EQ(trace.times("sound.play", {{"object", "great"}}).size(), exits.size());
    const auto lastExit = trace.first("call", {{"object", "Scene_02"}, {"method", "showTyres"}});
    ASSERT_TRUE(lastExit);
    // The choices are shown 4.5 s after the last part's exit call, plus one frame: about 4.517 s.
    EXPECT_NEAR((*lastExit)["t"].get<double>() - exits.back(), 4.5 + kFrame, kTraceTime);
}

TEST(BodyPartsStationTest, TyreTapsWaitForTheCarouselsTwoSeconds) {
    testsupport::TempDir dir;
    BodyPartsStation station(dir);
    station.fitParts();
    ASSERT_TRUE(station.runUntil([&] { return !station.object("tyres").tweens().empty(); }, 10));
    // The choices light up 2 s after the carousel is called in, so 1.8 s is just before that.
    station.game().runFor(1.8);
    station.game().tap("tyre3");  // arriving, under the finger, not yet lit
    ASSERT_TRUE(station.runUntil([&] { return station.tyresEnabled(); }, 1));
    station.game().tap("tyre2");
    station.game().tap("tyre4");  // the first tap was taken
    const testsupport::Trace trace = station.game().finish();

    // The early tap did reach tyre3, so its missing call is due to the button not being enabled
    // and not to a tap that missed.
    EXPECT_EQ(trace.all("pointer.down", {{"object", "tyre3"}}).size(), 1u);
    const auto choices = trace.all("call", {{"via", "tap"}});
    // Three taps but one choice: tyre3 was pressed too early and tyre4 too late.
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_EQ(choices[0]["method"], "msgTyre2");
    const auto shown = trace.first("call", {{"method", "showTyres"}});
    const auto lit = trace.first("button", {{"object", "tyre1"}, {"enabled", true}});
    ASSERT_TRUE(shown && lit);
    EXPECT_NEAR((*lit)["t"].get<double>() - (*shown)["t"].get<double>(), 2, 2 * kFrame);
}

// A choice that leaves by itself, outside the carousel, and the x where it must end.
struct SingleMove {
    const char* choice;
    float x;
};

// What one choice must do to the other four. The carousel carries off the leftovers on one side;
// any on the other side are first made children of the scene, so that they can go the opposite
// way. All of them roll in the direction they travel, so those leaving to the left turn
// counter-clockwise.
struct ChoiceCase {
    int chosen;                         // 1..5
    std::set<std::string> reparented;   // leftover choices taken out of the carousel
    std::set<std::string> turningLeft;  // counter-clockwise, the rest clockwise
    float carouselX;
    double carouselTime;
    std::vector<SingleMove> singles;
};

// The turn from one angle to another, the short way round: a rotate request may restate the
// angle it starts from within 0 to 360.
float turnBetween(float from, float to) {
    // std::fmod keeps the sign of the difference, so the result is folded into the range above
    // -180 up to 180. From 350 to 10 the difference is -340, which becomes 20; from 10 to 350 it
    // is 340, which becomes -20.
    const float d = std::fmod(to - from, 360.0f);
    return d > 180 ? d - 360 : (d <= -180 ? d + 360 : d);
}

std::string choiceName(int i) { return "tyre" + std::to_string(i); }

// The hand that taps along the choices while the station waits for one, with the glow behind the
// choice it presses.
TEST(BodyPartsStationTest, TheChoiceHintTapsAlongTheChoicesUntilOneIsTaken) {
    testsupport::TempDir dir;
    BodyPartsStation station(dir);
    station.fitParts();
    ASSERT_TRUE(station.runUntil([&] { return station.tyresEnabled(); }, 10));
    GameObject& hand = station.object("hand10");
    GameObject& glow = station.object("tyreGlow");
    ASSERT_TRUE(station.runUntil([&] { return hand.sprite->colour.a == 1; }, 1));

    // Over two passes along the five, the fingertip stands on the top edge of each, the glow behind it.
    std::set<std::string> pressed;
    const double end = station.engine().now() + 10;
    while (station.engine().now() < end) {
        station.game().frame();
        for (int i = 1; i <= 5; ++i) {
            const Vec3 choice = station.object(choiceName(i).c_str()).position();
            // The hand counts as pressing when it is in line with the choice, above its pivot by
            // less than 1, and the glow is lit. On its way between two choices it fails the first
            // of these.
            if (std::abs(hand.position().x - choice.x) < 1e-3f && hand.position().y > choice.y &&
                hand.position().y < choice.y + 1 && glow.sprite->colour.a == 1) {
                EXPECT_NEAR(glow.position().x, choice.x, 1e-3f);
                pressed.insert(choiceName(i));
            }
        }
    }
    EXPECT_EQ(pressed.size(), 5u);

    station.game().tap("tyre4");
    EXPECT_EQ(hand.sprite->colour.a, 0);
    EXPECT_EQ(glow.sprite->colour.a, 0);
    // The hand must also stand still, not only be hidden: a hint that was still moving unseen
    // would shift within these 3 s.
    const Vec3 handAt = hand.position();
    station.game().runFor(3);
    EXPECT_EQ(hand.sprite->colour.a, 0);
    EXPECT_EQ(glow.sprite->colour.a, 0);
    expectNear(hand.position(), handAt, 0);
}

// A press on a lit choice counts wherever it is let go, once; a press that began elsewhere is no
// choice, even let go on one.
TEST(BodyPartsStationTest, APressOnAChoiceLetGoAnywhereChoosesItOnce) {
    struct Case {
        const char* what;
        std::optional<int> pressedChoice;  // none: the press starts on the empty floor
        Vec3 releasedAt;
        std::vector<std::string> calls;
    };
    const Vec3 onTheCar{-1.87f, -0.29f, 0}, floor{0, -1.8f, 0}, onTyre3{0, -3.4f, 0};
    // In each row the release point differs from the press or agrees with it, and the expected
    // call follows the press: tyre5 let go over tyre3 still gives msgTyre5, and the floor let go
    // over tyre3 gives nothing.
    const Case cases[] = {
        {"dragged to the car", 2, onTheCar, {"msgTyre2"}},
        {"dragged off and back", 5, onTyre3, {"msgTyre5"}},
        {"let go where pressed", 3, onTyre3, {"msgTyre3"}},
        {"pressed on the floor", std::nullopt, onTyre3, {}},
    };
    // A new game for each case, since a choice once taken cannot be taken back.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempDir dir;
        BodyPartsStation station(dir);
        station.fitParts();
        ASSERT_TRUE(station.runUntil([&] { return station.tyresEnabled(); }, 10));
        const Vec3 from =
            c.pressedChoice ? app::autoplay::tapPoint(station.object(choiceName(*c.pressedChoice).c_str())) : floor;
        station.pressAndDrag(from, c.releasedAt);
        // A second of play after the release gives a late or repeated call time to show up in the
        // trace.
        station.game().runFor(1);
        const testsupport::Trace trace = station.game().finish();
        std::vector<std::string> calls;
        // The scene's object receives other calls too, such as the parts' exits, so only those
        // that name a tyre choice are kept.
        for (const auto& call : trace.all("call", {{"object", "Scene_02"}}))
            if (call["method"].get<std::string>().starts_with("msgTyre")) calls.push_back(call["method"]);
        EXPECT_EQ(calls, c.calls);
    }
}

// One run per choice: what the tap does to the other four, and both wheels landing in the same
// places whichever set is fitted.
TEST(BodyPartsStationTest, EachTyreChoiceSendsTheOthersAwayAndItsWheelsLandInTheSamePlaces) {
    // For choice 4, tyre5 stands to its right and goes alone to 5.59, while the carousel takes
    // tyre1 to tyre3 left to -9.46 in 2 s. Choices 1 and 5 are at the ends, so nothing has to
    // leave the carousel.
    const ChoiceCase cases[] = {
        {1, {}, {}, 9.46f, 2, {}},
        {2, {"tyre1"}, {"tyre1"}, 9.46f, 2, {{"tyre1", -5.59f}}},
        {3, {"tyre1", "tyre2"}, {"tyre1", "tyre2"}, 9.46f, 1, {{"tyre1", -7.59f}, {"tyre2", -5.59f}}},
        {4, {"tyre5"}, {"tyre1", "tyre2", "tyre3"}, -9.46f, 2, {{"tyre5", 5.59f}}},
        {5, {}, {"tyre1", "tyre2", "tyre3", "tyre4"}, -9.46f, 2, {}},
    };
    for (const ChoiceCase& c : cases) {
        const std::string chosen = choiceName(c.chosen);
        const std::string first = chosen + "_1", second = chosen + "_2";
        SCOPED_TRACE(chosen);
        testsupport::TempDir dir;
        BodyPartsStation station(dir);
        engine::Engine& e = station.engine();
        station.fitParts();
        ASSERT_TRUE(station.runUntil([&] { return station.tyresEnabled(); }, 10));

        // The two wheels are read before the tap, because choosing removes the choice object while
        // its wheels must stay where they were.
        const Vec3 firstBefore = station.object(first.c_str()).position();
        const Vec3 secondBefore = station.object(second.c_str()).position();
        station.game().tap(chosen);
        const double tapped = e.now();
        EXPECT_EQ(e.tryFind(chosen), nullptr);
        expectNear(station.object(first.c_str()).position(), firstBefore);
        expectNear(station.object(second.c_str()).position(), secondBefore);
        EXPECT_TRUE(station.draggable(first.c_str()));
        EXPECT_EQ(station.object("hand8").sprite->colour.a, 1);

        std::vector<std::string> others;
        std::vector<float> turnedFrom;
        for (int i = 1; i <= 5; ++i)
            if (i != c.chosen) {
                others.push_back(choiceName(i));
                const GameObject& other = station.object(others.back().c_str());
                turnedFrom.push_back(other.rotation().z);
                const bool out = c.reparented.contains(others.back());
                EXPECT_EQ(other.parent()->name(), out ? "Scene_02" : "tyres") << others.back();
            }
        // Half a second is enough to see which way each one turns and short enough for
        // turnBetween, which would report a turn of more than 180 degrees as one the other way.
        station.game().runFor(0.5);
        for (std::size_t i = 0; i < others.size(); ++i) {
            const float turned = turnBetween(turnedFrom[i], station.object(others[i].c_str()).rotation().z);
            if (c.turningLeft.contains(others[i]))
                EXPECT_GT(turned, 20) << others[i];
            else
                EXPECT_LT(turned, -20) << others[i];
        }

        ASSERT_TRUE(station.runUntil([&] { return station.object("tyres").tweens().empty(); }, 3));
        EXPECT_EQ(station.object("tyres").position().x, c.carouselX);
        EXPECT_NEAR(e.now() - tapped, c.carouselTime, 3 * kFrame);
        // By the time the carousel has stopped, the choices that left by themselves must be at
        // their ends too.
        for (const SingleMove& single : c.singles) EXPECT_EQ(station.object(single.choice).position().x, single.x);

        const std::optional<double> firstDrop = station.dropOnTarget(first.c_str(), "rectTyre1");
        ASSERT_TRUE(firstDrop);
        EXPECT_EQ(station.object("hand8").sprite->colour.a, 0);
        ASSERT_TRUE(station.runUntil([&] { return station.draggable(second.c_str()); }, 3));
        // Timed from the frame the first wheel was taken: the second can be dragged about 2.6 s
        // later, give or take 3 frames.
        EXPECT_NEAR(e.now() - *firstDrop, 2.6, 3 * kFrame);
        EXPECT_EQ(station.object("hand9").sprite->colour.a, 1);
        expectNear(station.object(first.c_str()).position(), {-1.87f, -0.29f, 0});

        const std::optional<double> secondDrop = station.dropOnTarget(second.c_str(), "rectTyre2");
        ASSERT_TRUE(secondDrop);
        ASSERT_TRUE(station.runUntil(
            [&] {
                // The scene is asked first, so that once the next one has loaded the wheel is not
                // looked up in it.
                return e.sceneIndex() == flow::scenes::kFrontParts || station.object(second.c_str()).tweens().empty();
            },
            1));
        expectNear(station.object(second.c_str()).position(), {1.59f, -0.31f, 0});
        ASSERT_TRUE(station.runUntil([&] { return e.sceneIndex() == flow::scenes::kFrontParts; }, 3));
        EXPECT_NEAR(e.now() - *secondDrop, 2.6, 3 * kFrame);
        const testsupport::Trace trace = station.game().finish();
        // The first particle source plays once for each fitted part and once for each wheel: 5 + 2
        // = 7.
        EXPECT_EQ(trace.times("particles.play", {{"object", "1"}}).size(), kParts.size() + 2);
    }
}

// As `tinkerlane --headless --autoplay --scene 3 --seed N --exit-on-scene 4`: seeds 6, 7, 1, 27
// and 2 pick the first to the fifth tyre choice.
TEST(BodyPartsStationAutoplayTest, PlaysTheStationThroughForEveryTyreChoice) {
    // The order matters, as index 0 must give tyre1. Which choice a seed leads to depends on every
    // random draw the autoplay makes before it, so a change to those draws can call for new seeds.
    const std::array<std::uint64_t, 5> seeds{6, 7, 1, 27, 2};
    std::size_t shortDrops = 0;
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        const std::string chosen = choiceName(static_cast<int>(i) + 1);
        SCOPED_TRACE(chosen);
        testsupport::TempDir dir;
        app::Options options = BodyPartsStation::options(dir);
        options.autoplay = true;
        options.seed = seeds[i];
        // The run ends on reaching the next scene; the 150 s are there to stop one that does not
        // get that far.
        options.exitOnScene = flow::scenes::kFrontParts;
        options.seconds = 150;
        const testsupport::HeadlessRun run = testsupport::runHeadless(options);
        EXPECT_EQ(run.exitCode, 0);
        const auto taps = run.trace.all("call", {{"object", "Scene_02"}, {"via", "tap"}});
        // Exactly one call came from a tap, so the autoplay chose once, and it was the choice this
        // seed stands for.
        ASSERT_EQ(taps.size(), 1u);
        EXPECT_EQ(taps[0]["method"], "msgTyre" + std::to_string(i + 1));
        EXPECT_TRUE(run.trace.first("call", {{"method", chosen + "_action2"}}));
        EXPECT_TRUE(run.trace.first("scene.load", {{"index", flow::scenes::kFrontParts}}));
        // Added up over the five runs, because a single run may have no short drop at all.
        shortDrops += run.trace.all("sound.play", {{"object", "drop"}}).size();
    }
    EXPECT_GT(shortDrops, 0u);  // some part was let go short and went back
}

}  // namespace

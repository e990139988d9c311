// The front-parts station (scene 4) run headless from its own start, as `--scene 4` runs it. The
// lifter parts are played by the autoplay with a seed that waits for every hint; the road-lifter
// parts are started by name and tapped from the test, early and late.

#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "drag/drag.hpp"
#include "engine/engine.hpp"
#include "flow/scene_table.hpp"
#include "support/headless_game.hpp"

namespace {

using engine::GameObject;
using engine::Vec3;
using testsupport::HeadlessGame;
using testsupport::Trace;

// Plays the scene through one fixture and checks it in two ways: the live state of engine objects
// while frames run, then the recorded trace once finish() has closed the game. A test builds a
// FrontPartsStation, advances it by time or until a condition holds, and searches the trace with
// callTime, celebrationAfter and indexOf. Two parameterised suites repeat one script for three
// lifter parts and three road-lifter parts. The remaining tests cover the set-up order, an early
// tap, the bonnet with the move to the next scene, and whole autoplay runs.
constexpr double kFrame = 1.0 / 60;
// Ten times the trace's step, so the rounding of two times in one difference cannot fail a check.
constexpr double kTraceTime = 1e-5;        // the trace writes times to the microsecond
constexpr std::uint64_t kPatientSeed = 2;  // its autoplay never taps a part before the hint

// Compares axis by axis, so a failure shows which coordinate is off. The default tolerance leaves
// room for the float rounding that comes with recomputing a position under a new parent.
void expectNear(Vec3 a, Vec3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// Degrees folded into (-180, 180].
float level(float degrees) {
    // fmod keeps the sign of its argument, so the result lies between -360 and 360 and one
    // correction is enough: 350 becomes -10, -350 becomes 10 and -180 becomes 180.
    const float a = std::fmod(degrees, 360.0f);
    return a > 180 ? a - 360 : (a <= -180 ? a + 360 : a);
}

// Holds one game started at this scene and gives the tests short access to its objects. With
// autoplay off, nothing is tapped unless the test does it.
class FrontPartsStation {
public:
    explicit FrontPartsStation(bool autoplay) : game_(options(autoplay)) {}

    HeadlessGame& game() { return game_; }
    engine::Engine& engine() { return game_.engine(); }
    GameObject& object(std::string_view name) { return engine().find(name); }
    float alpha(std::string_view name) { return object(name).sprite->colour.a; }
    // Runs a step on the first behaviour of Scene_03, so a test can start a road lifter without
    // playing the parts before it. Scene_03 must have a behaviour, as front() is dereferenced
    // unchecked.
    void callByName(const char* method) {
        engine().call(*object("Scene_03").behaviours().front(), method, engine::CallCause::Direct);
    }
    // Runs frame by frame until `done` holds, at most `seconds` of game time.
    template <class Done>
    void runUntil(Done done, double seconds) {
        // The limit counts from the current game time, not from the start of the scene. The
        // condition is tested before the first frame, so one that already holds runs no frame at
        // all.
        const double end = engine().now() + seconds;
        while (!done() && engine().now() < end) game_.frame();
        // `done` is called once more here, so a condition that also records values must give the
        // same answer when asked twice in one frame. The function has to return void for
        // ASSERT_TRUE to compile.
        ASSERT_TRUE(done()) << "not reached within " << seconds << " s";
    }
    Trace finish() { return game_.finish(); }

private:
    // Runs while game_ is being constructed, so it may use dir_ but nothing declared after it.
    app::Options options(bool autoplay) const {
        app::Options o = testsupport::headlessOptions(dir_);
        o.scene = flow::scenes::kFrontParts;
        o.autoplay = autoplay;
        o.seed = kPatientSeed;
        return o;
    }

    // Must stay above game_: members are built in the order of declaration, and options() reads
    // the directory to build the game. Destruction runs the other way, so the directory outlives
    // the game.
    testsupport::TempDir dir_;
    HeadlessGame game_;
};

// Time of the method's first call on Scene_03, or -1 if it was never called, which lies before the
// game's start and so fails the time checks.
double callTime(const Trace& trace, std::string_view method) {
    const auto call = trace.first("call", {{"object", "Scene_03"}, {"method", method}});
    return call ? (*call)["t"].get<double>() : -1;
}

// The celebration is called directly, not by name: its first burst marks it.
double celebrationAfter(const Trace& trace, double t) {
    // The tolerance lets a burst in the same frame as `t` count even when rounding has put its
    // written time slightly earlier.
    for (double played : trace.times("particles.play", {{"object", "1"}}))
        if (played + kTraceTime >= t) return played;
    return -1;
}

// Finds the first event of kind `ev` that has all the given fields; further fields in the event
// are ignored. With no match it returns the number of events, which passes a plain "greater than"
// check, so a chain of order checks must end with a "less than size" one.
std::size_t indexOf(const Trace& trace, std::string_view ev, const nlohmann::json& fields) {
    const auto& events = trace.events();
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (events[i]["ev"] != ev) continue;
        bool all = true;
        // contains() has to come first, because operator[] on a const json must not be given a
        // missing key.
        for (const auto& [key, value] : fields.items()) all = all && events[i].contains(key) && events[i][key] == value;
        if (all) return i;
    }
    return events.size();
}

// Each index must be greater than the one before, which turns the trace into a check of the
// set-up's order.
TEST(FrontPartsSetUpTest, AsksForThePelloraAdFirstHidesTheHintsAndAsksForTheBannerLast) {
    FrontPartsStation station(false);
    // One frame is enough: the hidden hints and disabled buttons looked for below all carry frame
    // 0.
    station.game().frame();
    EXPECT_EQ(station.object("lifterFrontScreen").tweens().size(), 1u);
    const Trace trace = station.finish();

    const std::size_t pellora = indexOf(trace, "ad", {{"network", "pellora"}, {"scene", flow::scenes::kFrontParts}});
    ASSERT_LT(pellora, trace.events().size());
    std::size_t previous = pellora;
    // The list is in the expected order of hiding, with hand2 ahead of hand1, so sorting it would
    // break the test.
    for (const char* hint : {"hand2", "hand1", "hand3", "hand4", "hand5", "hand6", "hand7", "hand8"}) {
        const std::size_t hidden = indexOf(trace, "colour", {{"object", hint}, {"a", 0.0}, {"frame", 0}});
        EXPECT_GT(hidden, previous) << hint;
        previous = hidden;
    }
    for (const char* part : {"engine", "battery", "generator"}) {
        const std::size_t disabled = indexOf(trace, "button", {{"object", part}, {"enabled", false}, {"frame", 0}});
        EXPECT_GT(disabled, previous) << part;
        previous = disabled;
    }
    const std::size_t banner =
        indexOf(trace, "ad", {{"kind", "banner"}, {"what", "request"}, {"scene", flow::scenes::kFrontParts}});
    EXPECT_GT(banner, previous);
    // Closes the chain: had any hint or button event been absent, its index would equal the size
    // and no later index could exceed it.
    EXPECT_LT(banner, trace.events().size());
    const auto arrival = trace.first("tween.start", {{"object", "lifterFrontScreen"}});
    ASSERT_TRUE(arrival);
    // 3.0 is exact in binary and can be compared directly; -2.86 is not, so the target below gets
    // a tolerance.
    EXPECT_EQ((*arrival)["length"], 3.0);
    EXPECT_NEAR((*arrival)["to"][0].get<double>(), -2.86, 1e-6);
}

// Left tappable from the start, an early tap would start a second chain of members beside the
// main one.
TEST(FrontPartsSetUpTest, APartTappedBeforeItsHintDoesNothing) {
    FrontPartsStation station(false);
    // The game's own runUntil takes an absolute game time, unlike the station's, which takes a
    // condition and a limit.
    station.game().runUntil(1);
    // Started at 1 s, inside the front screen's 3 s arrival, so the tap at 2.5 s falls while both
    // are on the move.
    station.callByName("showRoadLifterBattery");
    station.game().runFor(1.5);  // the battery rides in while the front screen still arrives
    station.game().tap("battery");
    station.game().runUntil(5);
    const Trace trace = station.finish();

    // Shows that the tap did land on the battery, so the absent batteryAction means it was refused
    // and not that it missed.
    ASSERT_EQ(trace.all("pointer.down", {{"object", "battery"}}).size(), 1u);
    EXPECT_FALSE(trace.first("call", {{"method", "batteryAction"}}));
    const auto enabled = trace.first("button", {{"object", "battery"}, {"enabled", true}});
    ASSERT_TRUE(enabled);
    // The button comes alive in the very step that shows the hint; the first enabling in the trace
    // must not be earlier.
    EXPECT_NEAR((*enabled)["t"].get<double>(), callTime(trace, "hand5_indication"), kTraceTime);
}

// One part that rides in on a lifter and is dragged to its place. placeX and placeY are local to
// the lifter, fittedStep is the method called once the part has snapped, and nextStep the one
// called after the lifter has left.
struct LifterCase {
    const char* name;
    const char* part;
    const char* lifter;
    const char* targetHint;
    float placeX, placeY;
    const char* fittedStep;
    const char* nextStep;
};

// GoogleTest finds this by its name and uses it to print the parameter in messages.
void PrintTo(const LifterCase& c, std::ostream* out) { *out << c.name; }

class LifterPartTest : public ::testing::TestWithParam<LifterCase> {};

// Follows one part from the moment it can be dragged, through its snap and its move from the
// lifter to the scene, until the empty lifter is gone.
TEST_P(LifterPartTest, SnapsToItsPlaceOnTheLifterAndStaysThereWhenTheLifterLeaves) {
    const LifterCase& c = GetParam();
    FrontPartsStation station(true);
    // The part gets its Drag only when its turn comes. The limit is long because the autoplay must
    // first fit the parts before it: the bumper grill waits for two others.
    station.runUntil([&] { return station.object(c.part).behaviour<drag::Drag>() != nullptr; }, 40);
    EXPECT_EQ(station.alpha("hand2"), 1);

    GameObject& part = station.object(c.part);
    GameObject& lifter = station.object(c.lifter);
    Vec3 onLifter, fitted;
    // Records both positions on each frame the part still hangs on the lifter. When the parent
    // changes, they hold the values of the frame before, which is what the checks below need.
    station.runUntil(
        [&] {
            if (part.parent() != &lifter) return true;
            onLifter = part.localPosition();
            fitted = part.position();
            return false;
        },
        10);
    EXPECT_NEAR(onLifter.x, c.placeX, 1e-5f);
    EXPECT_NEAR(onLifter.y, c.placeY, 1e-5f);
    EXPECT_EQ(station.alpha(c.targetHint), 0);
    EXPECT_EQ(part.parent(), &station.object("Scene_03"));
    // The change of parent must keep the world position, or the part would jump as it is handed to
    // the scene.
    expectNear(part.position(), fitted);
    // The exact comparison works because a finished move rests on its target value. The part must
    // not have followed the lifter there.
    station.runUntil([&] { return lifter.tweens().empty() && lifter.position().x == -7.2f; }, 5);
    expectNear(part.position(), fitted);
    const Trace trace = station.finish();

    const double fittedAt = callTime(trace, c.fittedStep);
    // The burst belongs to the same moment as the fitted step, hence no allowance for a frame.
    EXPECT_NEAR(celebrationAfter(trace, fittedAt), fittedAt, kTraceTime);
    const auto departure = trace.all("tween.start", {{"object", c.lifter}});
    // The first move is the lifter's arrival and the second its departure, so index 1 below is the
    // departure.
    ASSERT_EQ(departure.size(), 2u);
    // The lifter waits 2.5 s after the fit and then drives for 2 s, which makes up the 4.5 s
    // checked next.
    EXPECT_NEAR(departure[1]["t"].get<double>() - fittedAt, 2.5, kTraceTime);
    // The departure's completion lands on the frame after its end.
    EXPECT_NEAR(callTime(trace, c.nextStep) - fittedAt, 4.5 + kFrame, kTraceTime);
}

// Each row's nextStep brings in the following row's lifter, and the last one leads on to the road
// lifters. The names become part of the test names, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    FrontParts, LifterPartTest,
    ::testing::Values(LifterCase{"FrontScreen", "frontScreen", "lifterFrontScreen", "hand1", 3.347209f, -1.44093f,
                                 "removeLifterFrontScreen", "showLifterFanGrill"},
                      LifterCase{"FanGrill", "fanGrill", "lifterFanGrill", "hand3", 3.347389f, -2.037f,
                                 "removeLifterFanGrill", "showLifterBumperGrill"},
                      LifterCase{"BumperGrill", "bumperGrill", "lifterBumperGrill", "hand4", 3.355f, -3.215443f,
                                 "removeLifterBumperGrill", "showRoadLifterEngine"}),
    [](const auto& row) { return std::string(row.param.name); });

// One part that a road lifter drives in and a crane lowers. The wheel turns during the drive, the
// grip is the parent that carries the part, and dropY is its final height local to Scene_03.
struct RoadLifterCase {
    const char* name;
    const char* showStep;
    const char* part;
    const char* roadLifter;
    const char* wheel;
    const char* hint;
    const char* grip;
    const char* action;
    float dropY;
    const char* nextStep;
};

void PrintTo(const RoadLifterCase& c, std::ostream* out) { *out << c.name; }

class RoadLifterPartTest : public ::testing::TestWithParam<RoadLifterCase> {};

// Taps three times: during the drive, after the hint and 1 s later. Only the middle one may count;
// the rest follows the part from grip to scene.
TEST_P(RoadLifterPartTest, TakesOneTapAfterItsHintAndIsLoweredInKeepingItsPlacement) {
    const RoadLifterCase& c = GetParam();
    FrontPartsStation station(false);
    station.game().frame();
    station.callByName(c.showStep);
    station.game().runFor(1.5);
    EXPECT_NE(station.object(c.wheel).rotation().z, 0) << "the wheel turns as it drives in";
    station.game().tap(c.part);

    GameObject& part = station.object(c.part);
    GameObject& wheel = station.object(c.wheel);
    // The button's enabling marks the end of the drive, so position, hint and wheel are all
    // checked on that frame.
    station.runUntil([&] { return part.button->enabled; }, 3);
    EXPECT_EQ(station.object(c.roadLifter).position().x, -3.787353f);
    EXPECT_EQ(station.alpha(c.hint), 1);
    EXPECT_TRUE(wheel.tweens().empty());
    // An empty tween list shows that nothing drives the wheel; the same angle half a second later
    // shows that it really stands still.
    const float stopped = wheel.rotation().z;
    station.game().runFor(0.5);
    EXPECT_EQ(wheel.rotation().z, stopped);

    station.game().tap(c.part);
    EXPECT_EQ(station.alpha(c.hint), 0);
    station.game().runFor(1);
    station.game().tap(c.part);

    // Starts from the current position so the comparison has a value even if the part is already
    // held on the first check.
    Vec3 before = part.position();
    // Keeps the position of the last frame before the change of parent. The next wait does the
    // same for the release from the grip to the scene.
    station.runUntil(
        [&] {
            if (part.parent() == &station.object(c.grip)) return true;
            before = part.position();
            return false;
        },
        6);
    expectNear(part.position(), before);
    station.runUntil(
        [&] {
            if (part.parent() == &station.object("Scene_03")) return true;
            before = part.position();
            return false;
        },
        6);
    expectNear(part.position(), before);
    // Hook and grip cancel, but the routine's wait ends a frame before the tilt does: the part is
    // let go at most one frame's turn (0.75 degrees) short of level.
    EXPECT_NEAR(level(part.rotation().z), 0, 0.76f);
    // The release leaves the part above its place; this waits for the short drop to end exactly on
    // dropY.
    station.runUntil([&] { return part.tweens().empty() && part.localPosition().y == c.dropY; }, 1);
    // The drop must be straight down. `before` is a world position, so the scene object's x is
    // taken off to compare it with a local one.
    EXPECT_NEAR(part.localPosition().x, before.x - station.object("Scene_03").position().x, 1e-4f);

    GameObject& roadLifter = station.object(c.roadLifter);
    station.runUntil([&] { return roadLifter.tweens().empty() && roadLifter.position().x == -6.7f; }, 5);
    // Six more frames let completions, which land a frame after their tween's end, reach the trace
    // before it is closed.
    station.game().runFor(0.1);
    const Trace trace = station.finish();

    const auto taps = trace.all("call", {{"method", c.action}});
    ASSERT_EQ(taps.size(), 1u) << "an early tap and a second tap do nothing";
    const double tapped = taps[0]["t"];
    // All three taps reached the part, so the single action above comes from refusing two of them.
    EXPECT_EQ(trace.all("pointer.down", {{"object", c.part}}).size(), 3u);
    // The hook's turn ends the routine's waits 5 s after the tap; the routine's waits take 8.2 s and
    // the crane's return 1 s. Each of the two completions lands on the frame after its tween's end.
    EXPECT_NEAR(callTime(trace, c.nextStep) - tapped, 14.2 + 2 * kFrame, kTraceTime);

    const auto tilt = trace.first("tween.end", {{"object", c.grip}});
    ASSERT_TRUE(tilt);
    const double tilted = (*tilt)["t"];
    // The burst follows a wait of 0.6 s, and waits end on frame boundaries, so one frame either
    // way is accepted.
    EXPECT_NEAR(celebrationAfter(trace, tilted) - tilted, 0.6, kFrame + kTraceTime);
}

// The numbers of tyres, hints and grips do not follow the order of play: the engine comes first
// but uses tyre3, hand8 and grip3. Each nextStep is the showStep of the row after it.
INSTANTIATE_TEST_SUITE_P(
    RoadLifters, RoadLifterPartTest,
    ::testing::Values(RoadLifterCase{"Engine", "showRoadLifterEngine", "engine", "roadLifterEngine", "tyre3", "hand8",
                                     "grip3", "engineAction", -0.71f, "showRoadLifterBattery"},
                      RoadLifterCase{"Battery", "showRoadLifterBattery", "battery", "roadLifterBattery", "tyre1",
                                     "hand5", "grip1", "batteryAction", -0.5f, "showRoadLifterGenerator"},
                      RoadLifterCase{"Generator", "showRoadLifterGenerator", "generator", "roadLifterGenerator",
                                     "tyre2", "hand7", "grip2", "generatorAction", -0.6f, "showLifterBonut"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(FrontPartsFinishTest, TheBonnetHidesBatteryAndGeneratorAndSceneFiveLoads2Point6SecondsAfterItsSnap) {
    FrontPartsStation station(true);
    // The battery vanishing marks the start of the bonnet's snap. The autoplay has to fit six
    // parts before that, hence the long limit.
    station.runUntil([&] { return station.alpha("battery") == 0; }, 100);
    EXPECT_EQ(station.alpha("generator"), 0);
    EXPECT_EQ(station.alpha("engine"), 1);
    GameObject& bonnet = station.object("bonut");
    station.runUntil([&] { return bonnet.tweens().empty(); }, 0.2);
    // Unlike the earlier lifter parts, the bonnet is still a child of its lifter once snapped.
    EXPECT_EQ(bonnet.parent(), &station.object("lifterBonut"));
    EXPECT_NEAR(bonnet.localPosition().x, 3.337831f, 1e-5f);
    EXPECT_NEAR(bonnet.localPosition().y, -2.07157f, 1e-5f);
    station.runUntil([&] { return station.engine().sceneIndex() == flow::scenes::kWelding; }, 3);
    const Trace trace = station.finish();

    std::vector<std::string> steps;
    // Only calls on Scene_03 are gathered. Comparing the whole list also catches a step that is
    // repeated or out of turn.
    for (const auto& call : trace.all("call", {{"object", "Scene_03"}})) steps.push_back(call["method"]);
    const std::vector<std::string> expected{"hand2_indication1",
                                            "frontScreenAction",
                                            "removeLifterFrontScreen",
                                            "showLifterFanGrill",
                                            "hand2_indication2",
                                            "fanGrillAction",
                                            "removeLifterFanGrill",
                                            "showLifterBumperGrill",
                                            "hand2_indication3",
                                            "bumperGrillAction",
                                            "removeLifterBumperGrill",
                                            "showRoadLifterEngine",
                                            "hand8_indication",
                                            "engineAction",
                                            "placeEngine",
                                            "showRoadLifterBattery",
                                            "hand5_indication",
                                            "batteryAction",
                                            "placeBattery",
                                            "showRoadLifterGenerator",
                                            "hand7_indication",
                                            "generatorAction",
                                            "placeGenerator",
                                            "showLifterBonut",
                                            "hand2_indication4",
                                            "bonutAction",
                                            "bonut"};
    EXPECT_EQ(steps, expected);

    const double action = callTime(trace, "bonutAction");
    const std::size_t hideGenerator = indexOf(trace, "colour", {{"object", "generator"}, {"a", 0.0}});
    const std::size_t hideBattery = indexOf(trace, "colour", {{"object", "battery"}, {"a", 0.0}});
    // hand6 was already hidden at set-up, so the time picks out the later hiding. Exact equality
    // works because both values were read from the same trace.
    const std::size_t hideHint = indexOf(trace, "colour", {{"object", "hand6"}, {"a", 0.0}, {"t", action}});
    EXPECT_LT(hideGenerator, hideBattery);
    EXPECT_LT(hideBattery, hideHint);
    EXPECT_LT(hideHint, trace.events().size());

    const auto snap = trace.first("tween.end", {{"object", "bonut"}});
    ASSERT_TRUE(snap);
    const auto load = trace.first("scene.load", {{"index", flow::scenes::kWelding}});
    ASSERT_TRUE(load);
    // The routine starts on the frame after the snap's end and resumes on the frame after each wait.
    EXPECT_NEAR((*load)["t"].get<double>() - (*snap)["t"].get<double>(), 2.6 + kFrame, kFrame + kTraceTime);
    // The scene is left without a `next` call by name.
    EXPECT_FALSE(trace.first("call", {{"method", "next"}}));
}

// The bonnet closes the whole bay: once it has snapped, it covers each part lowered in, the engine
// too, which stays shown, and it is drawn over them, all within the car.
TEST(FrontPartsFinishTest, TheBonnetCoversEveryPartLoweredInAndIsDrawnOverThem) {
    FrontPartsStation station(true);
    station.runUntil([&] { return station.alpha("battery") == 0; }, 100);
    GameObject& bonnet = station.object("bonut");
    station.runUntil([&] { return bonnet.tweens().empty(); }, 0.2);
    const engine::Bounds lid = bonnet.rendererBounds();
    const engine::Bounds car = station.object("car").rendererBounds();
    // Edges may touch: the lid has only to lie within the car's box.
    EXPECT_TRUE(car.min.x <= lid.min.x && car.min.y <= lid.min.y && lid.max.x <= car.max.x && lid.max.y <= car.max.y);
    for (const char* part : {"engine", "battery", "generator"}) {
        const engine::Bounds inside = station.object(part).rendererBounds();
        EXPECT_TRUE(lid.min.x <= inside.min.x && lid.min.y <= inside.min.y && inside.max.x <= lid.max.x &&
                    inside.max.y <= lid.max.y)
            << part;
        // The higher order is drawn later and so on top. Covering the part's box alone would not
        // hide it.
        EXPECT_GT(bonnet.sprite->order, station.object(part).sprite->order) << part;
    }
}

// As `tinkerlane --headless --autoplay --seed N --exit-on-scene 5 --scene 4`: seed 1 taps
// the parts as they ride in, seed 2 waits for every hint.
TEST(FrontPartsAutoplayTest, PlaysIntoSceneFiveWithEachPartTakenOnceWhetherTappedEarlyOrNot) {
    // Counted over both seeds, to prove that the run really included taps ahead of the hint.
    std::size_t earlyTaps = 0;
    for (std::uint64_t seed : {1, 2}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        testsupport::TempDir dir;
        app::Options options = testsupport::headlessOptions(dir);
        options.scene = flow::scenes::kFrontParts;
        options.autoplay = true;
        options.seed = seed;
        // The run stops on reaching this scene; the 120 s are the limit in case it never does.
        options.exitOnScene = flow::scenes::kWelding;
        options.seconds = 120;
        const testsupport::HeadlessRun run = testsupport::runHeadless(options);
        EXPECT_EQ(run.exitCode, 0);
        // Lifter parts are fitted by dragging, so their action is called directly, while the
        // road-lifter parts below must be called through a tap.
        for (const char* action : {"frontScreenAction", "fanGrillAction", "bumperGrillAction", "bonutAction"})
            EXPECT_EQ(run.trace.all("call", {{"method", action}, {"via", "direct"}}).size(), 1u) << action;
        const std::pair<const char*, const char*> tapped[] = {
            {"engine", "hand8_indication"}, {"battery", "hand5_indication"}, {"generator", "hand7_indication"}};
        for (const auto& [part, hintStep] : tapped) {
            EXPECT_EQ(run.trace.all("call", {{"method", std::string(part) + "Action"}, {"via", "tap"}}).size(), 1u)
                << part;
            const double hinted = callTime(run.trace, hintStep);
            // The comparison adds 0 or 1. If the hint step never ran, `hinted` is -1 and no tap
            // counts as early.
            for (double down : run.trace.times("pointer.down", {{"object", part}})) earlyTaps += down < hinted;
        }
    }
    EXPECT_GE(earlyTaps, 2u) << "the impatient seeds tap parts before their hints";
}

}  // namespace

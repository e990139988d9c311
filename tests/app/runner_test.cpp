// The command line and the headless runner: options, exit codes, scripted input, dumps.

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/headless.hpp"
#include "app/options.hpp"
#include "engine/scene_error.hpp"
#include "flow/scene_table.hpp"
#include "support/headless_game.hpp"

namespace {

using testsupport::TempDir;

// Builds the argc and argv that main would get, with the program name in the first place, so a
// test lists just the options. The insert has to come before the pointers are gathered: inserting
// can move the strings and leave earlier pointers dangling. args is a copy of the caller's list,
// because argv needs writable characters.
app::Options parse(std::vector<std::string> args) {
    args.insert(args.begin(), "tinkerlane");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return app::parseOptions(static_cast<int>(argv.size()), argv.data());
}

// Each case is parsed and must be refused with exactly its message.
struct Rejected {
    // Must not be empty: the failure message reads its first entry as the name of the case.
    std::vector<std::string> args;
    std::string message;
};

// Goes through the whole table even when a case fails, as both checks are non-fatal. An exception
// of another type is not caught here, so it ends the test and the cases after it are not tried.
void expectRejected(const std::vector<Rejected>& cases) {
    for (const auto& c : cases) {
        try {
            parse(c.args);
            ADD_FAILURE() << c.args[0] << " was accepted";
        } catch (const std::invalid_argument& e) {
            // Compares text, not pointers, because the right-hand side is a std::string.
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

TEST(Options, ReadsWhatARunAsksFor) {
    const app::Options o =
        parse({"--headless", "--seconds", "12.5", "--exit-on-scene", "2", "--scene", "1", "--dump", "4=a.json",
               "--dump", "6=b.json", "--size", "800x450", "--seed", "7", "--ads", "off"});
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.seconds, 12.5);
    EXPECT_EQ(o.exitOnScene, 2);
    EXPECT_EQ(o.scene, 1);
    // Fatal, because the lines below index the second dump. Both dumps are expected, so a repeated
    // --dump adds to the list instead of replacing the one before.
    ASSERT_EQ(o.dumps.size(), 2u);
    EXPECT_EQ(o.dumps[1].t, 6);
    EXPECT_EQ(o.dumps[1].path, "b.json");
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 450);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.ads, "off");
    // Values at the very ends of their ranges, each of which must still be taken: the largest
    // 64-bit seed, 16 and 16384 pixels, a latency of 0, a step of 1 s and a run of 1000000 s. The
    // step and the length have no check of their own below; a refusal would throw out of the test.
    const app::Options edges = parse({"--seed", "18446744073709551615", "--size", "16x16384", "--ad-latency", "0",
                                      "--dt", "1", "--seconds", "1000000", "--screenshot", "0=a.png"});
    EXPECT_EQ(edges.seed, 18446744073709551615u);
    EXPECT_EQ(edges.width, 16);
    EXPECT_EQ(edges.height, 16384);
    EXPECT_EQ(edges.adLatency, 0);
    EXPECT_EQ(edges.screenshots.at(0).t, 0);
}

TEST(Options, ABadArgumentIsOneClearLine) {
    // The same option can fail in more than one way: "big" does not have the form WxH, while "4x4"
    // has it and fails on the range. An option takes the next argument as its value even when that
    // starts with a dash, so "--scene -1" complains about the index and not about an unknown
    // option.
    expectRejected({
        {{"--bogus"}, "unknown option '--bogus' (see --help)"},
        {{"--seconds"}, "--seconds: needs a value"},
        {{"--seconds", "ten"}, "--seconds: expected a number, got 'ten'"},
        {{"--scene", "-1"}, "--scene: expected a scene index, got '-1'"},
        {{"--scene", "1.5"}, "--scene: expected a scene index, got '1.5'"},
        {{"--dump", "notime"}, "--dump: expected T=FILE, got 'notime'"},
        {{"--dt", "0"}, "--dt: expected seconds from 0.0001 to 1, got '0'"},
        {{"--size", "big"}, "--size: expected WxH, got 'big'"},
        {{"--size", "4x4"}, "--size: size out of range: '4x4'"},
        {{"--renderer", "magic"}, "--renderer: expected software or accelerated"},
        {{"--ads", "many"}, "--ads: expected sim or off"},
        {{"--ad-fill", "2"}, "--ad-fill: expected 0 to 1"},
    });
}

// Each of these once ran without end, wrapped, froze game time or was undefined behaviour.
TEST(Options, EveryNumberIsFiniteAndInItsRange) {
    // The seed's range is spelt out once, since each seed case repeats it. The upper end is 2^64 -
    // 1.
    const std::string seeds = "a whole number from 0 to 18446744073709551615";
    // A value that is not finite gets its own message ahead of the range check. Seeds and sizes
    // are read as plain digits, so "nan", "1e3" and "-1280x720" fail on their form, while 20000 is
    // well formed and fails on the range. 18446744073709551616 is 2^64, one past the largest seed,
    // and 4294967296 is 2^32, which would wrap to scene 0 in 32 bits.
    expectRejected({
        {{"--seconds", "nan"}, "--seconds: expected a finite number, got 'nan'"},
        {{"--seconds", "inf"}, "--seconds: expected a finite number, got 'inf'"},
        {{"--dt", "nan"}, "--dt: expected a finite number, got 'nan'"},
        {{"--dt", "-infinity"}, "--dt: expected a finite number, got '-infinity'"},
        {{"--seconds", "0"}, "--seconds: expected seconds above 0, at most 1000000"},
        {{"--seconds", "-5"}, "--seconds: expected seconds above 0, at most 1000000"},
        {{"--seconds", "1e300"}, "--seconds: expected seconds above 0, at most 1000000"},
        {{"--dt", "-0.01"}, "--dt: expected seconds from 0.0001 to 1, got '-0.01'"},
        {{"--dt", "1.5"}, "--dt: expected seconds from 0.0001 to 1, got '1.5'"},
        {{"--dt", "1e-300"}, "--dt: expected seconds from 0.0001 to 1, got '1e-300'"},
        {{"--seed", "-1"}, "--seed: expected " + seeds + ", got '-1'"},
        {{"--seed", "1.5"}, "--seed: expected " + seeds + ", got '1.5'"},
        {{"--seed", "1e3"}, "--seed: expected " + seeds + ", got '1e3'"},
        {{"--seed", "18446744073709551616"}, "--seed: expected " + seeds + ", got '18446744073709551616'"},
        {{"--seed", "nan"}, "--seed: expected " + seeds + ", got 'nan'"},
        {{"--size", "1e9x720"}, "--size: expected WxH, got '1e9x720'"},
        {{"--size", "nanx720"}, "--size: expected WxH, got 'nanx720'"},
        {{"--size", "-1280x720"}, "--size: expected WxH, got '-1280x720'"},
        {{"--size", "20000x720"}, "--size: size out of range: '20000x720'"},
        {{"--size", "99999999999999999999x720"}, "--size: expected WxH, got '99999999999999999999x720'"},
        {{"--scene", "4294967296"}, "--scene: expected a scene index, got '4294967296'"},
        {{"--exit-on-scene", "nan"}, "--exit-on-scene: expected a scene index, got 'nan'"},
        {{"--ad-close", "0"}, "--ad-close: expected seconds above 0, at most 1000000"},
        {{"--ad-close", "-1"}, "--ad-close: expected seconds above 0, at most 1000000"},
        {{"--ad-latency", "-0.5"}, "--ad-latency: expected seconds from 0 to 1000000, got '-0.5'"},
        {{"--ad-latency", "inf"}, "--ad-latency: expected a finite number, got 'inf'"},
        {{"--ad-fill", "nan"}, "--ad-fill: expected a finite number, got 'nan'"},
        {{"--ad-fill", "-0.1"}, "--ad-fill: expected 0 to 1"},
        {{"--dump", "nan=a.json"}, "--dump: expected a finite number, got 'nan'"},
        {{"--dump", "-1=a.json"}, "--dump: expected a game time from 0 to 1000000, got '-1'"},
        {{"--screenshot", "inf=a.png"}, "--screenshot: expected a finite number, got 'inf'"},
    });
}

// One set of options is run three times with a different end. The loading scene moves on after 7
// s, so a limit of 6 s runs out first and gives 3, and a limit of 8 s reaches scene 2 and gives 0.
// With no scene to wait for, running out of time is the normal end and gives 0 as well.
TEST(HeadlessRunner, ExitsZeroOnReachingTheSceneAndThreeWhenTimeRunsOut) {
    TempDir dir;
    app::Options options = testsupport::headlessOptions(dir);
    options.scenes =
        testsupport::stageScenes(dir, {testsupport::contentScene("main_menu.json"),
                                       testsupport::contentScene("loading.json"), testsupport::standInScene()})
            .string();
    // Starts on loading.json, the second staged scene, so the 7 s count from the start of the run.
    options.scene = 1;
    options.exitOnScene = 2;
    options.seconds = 6;
    EXPECT_EQ(testsupport::runHeadless(options).exitCode, 3);
    options.seconds = 8;
    const auto run = testsupport::runHeadless(options);
    EXPECT_EQ(run.exitCode, 0);
    const auto load = run.trace.first("scene.load", {{"index", 2}});
    ASSERT_TRUE(load);
    // The load is traced in game time, so it can be held to a millionth of a second however fast
    // the machine is.
    EXPECT_NEAR((*load)["t"].get<double>(), 7, 1e-6);
    // From here on no scene is being waited for, which turns the time limit from a failure into
    // the expected end.
    options.exitOnScene.reset();
    options.seconds = 3;
    EXPECT_EQ(testsupport::runHeadless(options).exitCode, 0);
}

// The table used here has scenes 0 to 7, so 8 is the first index past it. Options are filled in
// directly, without the parser, which shows that the check against the table belongs to the making
// of the game.
TEST(HeadlessRunner, ASceneIndexOutsideTheTableIsABadOption) {
    TempDir dir;
    // The two options are tried one at a time, so the message has to name the one that was set.
    for (const bool exitOn : {false, true}) {
        app::Options options = testsupport::headlessOptions(dir);
        if (exitOn)
            options.exitOnScene = 8;
        else
            options.scene = 8;
        try {
            // Making the game must be enough to raise the error; no frame is run.
            app::Game game(options);
            ADD_FAILURE() << "scene 8 was accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), std::string(exitOn ? "--exit-on-scene" : "--scene") +
                                                 ": expected a scene index from 0 to 7, got '8'");
        }
    }
}

TEST(HeadlessRunner, TheFirstSceneLoadIsTracedAtFrameZero) {
    TempDir dir;
    app::Options options = testsupport::headlessOptions(dir);
    // Half a second is plenty, as the load looked for happens before the first frame is counted.
    options.seconds = 0.5;
    const auto run = testsupport::runHeadless(options);
    ASSERT_FALSE(run.trace.events().empty());
    const auto load = run.trace.first("scene.load");
    ASSERT_TRUE(load);
    EXPECT_EQ((*load)["frame"], 0);
    EXPECT_EQ((*load)["index"], 0);
    EXPECT_EQ((*load)["scene"], 0);
}

// A scripted tap before the buttons come alive does nothing; the same tap after 4 s plays.
TEST(HeadlessRunner, ScriptedInputTapsInWorldCoordinates) {
    TempDir dir;
    app::Options options = testsupport::headlessOptions(dir);
    options.seconds = 8;
    // The play button leads to the loading scene, so reaching it ends the run early with exit code
    // 0. If neither tap worked, the 8 s would run out and the code would be 3.
    options.exitOnScene = flow::scenes::kLoading;
    const std::string input = (dir / "input.json").string();
    {
        // A first game is run just to learn where the play button stands once the menu has
        // settled, so the script does not depend on the menu's layout. The inner block ends this
        // game before the run under test begins.
        testsupport::HeadlessGame probe(testsupport::headlessOptions(dir));
        probe.runUntil(4.5);
        const engine::Vec3 play = probe.engine().find("playButton").position();
        nlohmann::json timeline = nlohmann::json::array();
        // Each time gives a press and a release 0.1 s later at the same point: 2.0 and 2.1, then
        // 5.0 and 5.1. The comma makes the two calls one loop body, which keeps the entries in
        // time order.
        for (double t : {2.0, 5.0})
            timeline.push_back({{"t", t}, {"x", play.x}, {"y", play.y}, {"down", true}}),
                timeline.push_back({{"t", t + 0.1}, {"x", play.x}, {"y", play.y}, {"down", false}});
        std::ofstream(input) << timeline.dump();
    }
    options.input = input;
    const auto run = testsupport::runHeadless(options);
    EXPECT_EQ(run.exitCode, 0);
    const auto taps = run.trace.times("call", {{"method", "next"}, {"via", "tap"}});
    // Two taps are scripted and one may arrive: the early one must leave no call behind.
    ASSERT_EQ(taps.size(), 1u);
    // A tap counts at its release, so the call is expected at 5.1 s and not at 5.0 s. The
    // tolerance leaves room for the frame in which the release is taken up.
    EXPECT_NEAR(taps[0], 5.1, 0.02);
}

TEST(HeadlessRunner, ABadInputScriptNamesTheFileAndTheEntry) {
    TempDir dir;
    const std::string input = (dir / "input.json").string();
    // The first entry is complete and the second lacks "y" and "down". Entries are counted from 0,
    // so the message must point at /1.
    std::ofstream(input) << R"([{"t": 1, "x": 0, "y": 0, "down": true}, {"t": 2, "x": 0}])";
    app::Options options = testsupport::headlessOptions(dir);
    options.input = input;
    try {
        app::Game game(options);
        ADD_FAILURE() << "the script was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  input + ": /1: expected {\"t\": number, \"x\": number, \"y\": number, \"down\": bool}");
    }
}

TEST(HeadlessRunner, ADumpHoldsEveryObjectWithItsPlacementAndRunningTweens) {
    TempDir dir;
    app::Options options = testsupport::headlessOptions(dir);
    options.seconds = 1;
    const std::string file = (dir / "dump.json").string();
    // The dump's time has to lie within the run's 1 s, or no file would be written. At 0.5 s the
    // title is still on its way in, which gives the dump a running tween to show.
    options.dumps.push_back({0.5, file});
    testsupport::runHeadless(options);
    std::ifstream in(file);
    const auto dump = nlohmann::json::parse(in);
    EXPECT_NEAR(dump["t"].get<double>(), 0.5, 1e-9);
    EXPECT_EQ(dump["scene"], 0);
    // Points into dump and stays valid because dump is not changed afterwards.
    const nlohmann::json* title = nullptr;
    for (const auto& o : dump["objects"])
        if (o["name"] == "title") title = &o;
    ASSERT_NE(title, nullptr);
    // Asks with contains, because operator[] on a const json object may not be used for a key that
    // is absent.
    for (const char* key : {"parent", "localPosition", "position", "rotation", "scale"})
        EXPECT_TRUE(title->contains(key));
    // Fatal, since the next lines read the first tween. One entry is expected, the move that calls
    // showCar when it completes.
    ASSERT_EQ((*title)["tweens"].size(), 1u);
    EXPECT_EQ((*title)["tweens"][0]["kind"], "move");
    EXPECT_EQ((*title)["tweens"][0]["onComplete"], "showCar");
}

// A full disk is an error of the run, never a quiet loss of what was asked for.
TEST(HeadlessRunner, AnOutputThatCannotBeWrittenEndsTheRunWithAnError) {
    TempDir dir;
    const struct {
        const char* what;
        // A plain function pointer, so the lambdas below must not capture anything.
        void (*ask)(app::Options&);
        std::string message;
    } cases[] = {
        {"trace", [](app::Options& o) { o.trace = "/dev/full"; }, "/dev/full: cannot write the trace"},
        {"log", [](app::Options& o) { o.log = "/dev/full"; }, "/dev/full: cannot write the log"},
        {"dump",
         [](app::Options& o) {
             o.dumps.push_back({0.5, "/dev/full"});
         },
         "/dev/full: cannot write the dump"},
        {"screenshot",
         [](app::Options& o) {
             o.screenshots.push_back({0.5, "/dev/full"});
         },
         "cannot write picture /dev/full: Error writing to datastream"},
    };
    for (const auto& c : cases) {
        // Fresh options for each case, so that an output asked for in one case does not carry over
        // and fail the next.
        app::Options options = testsupport::headlessOptions(dir);
        options.seconds = 1;
        options.width = 320;
        options.height = 180;
        c.ask(options);
        // Covers both the making of the game and the run, so the error is accepted from either,
        // but it has to be thrown and carry the exact message.
        try {
            app::Game game(options);
            app::runHeadless(game);
            ADD_FAILURE() << "the " << c.what << " was lost quietly";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), c.message) << c.what;
        }
    }
}

}  // namespace

namespace {

// A broken station is reported as the game starts, not when play reaches it.
TEST(HeadlessRunner, EverySceneIsCheckedBeforePlay) {
    TempDir dir;
    const auto broken = dir / "broken.json";
    // A size needs two numbers and this one has a single number.
    std::ofstream(broken) << R"({"objects": [{"name": "a", "sprite": {"size": [1]}}]})";
    app::Options options = testsupport::headlessOptions(dir);
    // The broken scene comes second and the run would start on the menu, so an error from the
    // constructor proves that scenes not yet reached are read too.
    options.scenes = testsupport::stageScenes(dir, {testsupport::contentScene("main_menu.json"), broken}).string();
    try {
        app::Game game(options);
        ADD_FAILURE() << "the broken scene was accepted";
    } catch (const engine::SceneError& e) {
        const std::string line = e.what();
        // Looks for a part of the line, which leaves the folder in front of the file name open.
        EXPECT_NE(line.find("broken.json: /objects/0/sprite/size: expected an array of 2 numbers"), std::string::npos)
            << line;
    }
}

}  // namespace

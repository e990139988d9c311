// The command line and the headless runner: options, exit codes, scripted input, dumps.

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/options.hpp"
#include "engine/scene_error.hpp"
#include "support/headless_game.hpp"

namespace {

using testsupport::TempDir;

app::Options parse(std::vector<std::string> args) {
    args.insert(args.begin(), "tinkerlane");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return app::parseOptions(static_cast<int>(argv.size()), argv.data());
}

TEST(Options, ReadsWhatARunAsksFor) {
    const app::Options o = parse({"--headless", "--seconds", "12.5", "--exit-on-scene", "2", "--scene", "1", "--dump",
                                  "4=a.json", "--dump", "6=b.json", "--size", "800x450", "--seed", "7", "--ads", "off"});
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.seconds, 12.5);
    EXPECT_EQ(o.exitOnScene, 2);
    EXPECT_EQ(o.scene, 1);
    ASSERT_EQ(o.dumps.size(), 2u);
    EXPECT_EQ(o.dumps[1].t, 6);
    EXPECT_EQ(o.dumps[1].path, "b.json");
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 450);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.ads, "off");
}

TEST(Options, ABadArgumentIsOneClearLine) {
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--bogus"}, "unknown option '--bogus' (see --help)"},
        {{"--seconds"}, "--seconds: needs a value"},
        {{"--seconds", "ten"}, "--seconds: expected a number, got 'ten'"},
        {{"--scene", "-1"}, "--scene: expected a scene index, got '-1'"},
        {{"--scene", "1.5"}, "--scene: expected a scene index, got '1.5'"},
        {{"--dump", "notime"}, "--dump: expected T=FILE, got 'notime'"},
        {{"--dt", "0"}, "--dt: expected seconds above 0, at most 1"},
        {{"--size", "big"}, "--size: expected WxH, got 'big'"},
        {{"--size", "4x4"}, "--size: size out of range: '4x4'"},
        {{"--renderer", "magic"}, "--renderer: expected software or accelerated"},
        {{"--ads", "many"}, "--ads: expected sim or off"},
        {{"--ad-fill", "2"}, "--ad-fill: expected 0 to 1"},
    };
    for (const auto& c : cases) {
        try {
            parse(c.args);
            ADD_FAILURE() << c.args[0] << " was accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

TEST(HeadlessRunner, ExitsZeroOnReachingTheSceneAndThreeWhenTimeRunsOut) {
    TempDir dir;
    app::Options options = testsupport::headlessOptions(dir);
    options.scenes = testsupport::stageScenes(dir, {testsupport::contentScene("main_menu.json"),
                                                    testsupport::contentScene("loading.json"),
                                                    testsupport::standInScene()})
                         .string();
    options.scene = 1;
    options.exitOnScene = 2;
    options.seconds = 6;
    EXPECT_EQ(testsupport::runHeadless(options).exitCode, 3);
    options.seconds = 8;
    const auto run = testsupport::runHeadless(options);
    EXPECT_EQ(run.exitCode, 0);
    const auto load = run.trace.first("scene.load", {{"index", 2}});
    ASSERT_TRUE(load);
    EXPECT_NEAR((*load)["t"].get<double>(), 7, 1e-6);
    options.exitOnScene.reset();
    options.seconds = 3;
    EXPECT_EQ(testsupport::runHeadless(options).exitCode, 0);
}

TEST(HeadlessRunner, TheFirstSceneLoadIsTracedAtFrameZero) {
    TempDir dir;
    app::Options options = testsupport::headlessOptions(dir);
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
    options.exitOnScene = 1;
    const std::string input = (dir / "input.json").string();
    {
        testsupport::HeadlessGame probe(testsupport::headlessOptions(dir));
        probe.runUntil(4.5);
        const engine::Vec3 play = probe.engine().find("playButton").position();
        nlohmann::json timeline = nlohmann::json::array();
        for (double t : {2.0, 5.0})
            timeline.push_back({{"t", t}, {"x", play.x}, {"y", play.y}, {"down", true}}),
                timeline.push_back({{"t", t + 0.1}, {"x", play.x}, {"y", play.y}, {"down", false}});
        std::ofstream(input) << timeline.dump();
    }
    options.input = input;
    const auto run = testsupport::runHeadless(options);
    EXPECT_EQ(run.exitCode, 0);
    const auto taps = run.trace.times("call", {{"method", "next"}, {"via", "tap"}});
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_NEAR(taps[0], 5.1, 0.02);
}

TEST(HeadlessRunner, ABadInputScriptNamesTheFileAndTheEntry) {
    TempDir dir;
    const std::string input = (dir / "input.json").string();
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
    options.dumps.push_back({0.5, file});
    testsupport::runHeadless(options);
    std::ifstream in(file);
    const auto dump = nlohmann::json::parse(in);
    EXPECT_NEAR(dump["t"].get<double>(), 0.5, 1e-9);
    EXPECT_EQ(dump["scene"], 0);
    const nlohmann::json* title = nullptr;
    for (const auto& o : dump["objects"])
        if (o["name"] == "title") title = &o;
    ASSERT_NE(title, nullptr);
    for (const char* key : {"parent", "localPosition", "position", "rotation", "scale"}) EXPECT_TRUE(title->contains(key));
    ASSERT_EQ((*title)["tweens"].size(), 1u);
    EXPECT_EQ((*title)["tweens"][0]["kind"], "move");
    EXPECT_EQ((*title)["tweens"][0]["onComplete"], "showCar");
}

}  // namespace

namespace {

// A broken station is reported as the game starts, not when play reaches it.
TEST(HeadlessRunner, EverySceneIsCheckedBeforePlay) {
    TempDir dir;
    const auto broken = dir / "broken.json";
    std::ofstream(broken) << R"({"objects": [{"name": "a", "sprite": {"size": [1]}}]})";
    app::Options options = testsupport::headlessOptions(dir);
    options.scenes = testsupport::stageScenes(dir, {testsupport::contentScene("main_menu.json"), broken}).string();
    try {
        app::Game game(options);
        ADD_FAILURE() << "the broken scene was accepted";
    } catch (const engine::SceneError& e) {
        const std::string line = e.what();
        EXPECT_NE(line.find("broken.json: /objects/0/sprite/size: expected an array of 2 numbers"), std::string::npos)
            << line;
    }
}

}  // namespace

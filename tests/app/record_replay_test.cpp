// --record and --input of a recording: the replay's trace is byte for byte the recorded run's,
// whoever made the inputs and however the ads behaved.

#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/headless.hpp"
#include "app/recording.hpp"
#include "flow/scene_table.hpp"
#include "support/headless_game.hpp"

namespace {

using testsupport::TempDir;

// Most tests run the game headless with a recording or script as input, then compare whole trace
// files or look for events in them. The files in a temporary folder are what links a recording to
// its replay: the first run writes its inputs and settings, the second reads them back. Two ring
// tests drive the Recorder by hand instead, in the order it needs for each frame: ad steps, then
// beforeStep, then the engine's step. A file that cannot be opened reads as an empty string here.
std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// One kind of run to record: set changes the default headless options, and what names the case in
// a failure.
struct Recorded {
    const char* what;
    std::function<void(app::Options&)> set;
};

// The replay is given none of these settings: they come from the recording.
const std::vector<Recorded> kRuns = {
    {"the autoplay's taps and drags, and its closes of full-screen ads",
     [](app::Options& o) {
         o.autoplay = true;
         o.seed = 2;
         o.seconds = 120;
     }},
    {"ads delivered from a worker thread",
     [](app::Options& o) {
         o.autoplay = true;
         o.seed = 3;
         o.adThreads = true;
         o.seconds = 60;
     }},
    {"ads that fill at random",
     [](app::Options& o) {
         o.autoplay = true;
         o.seed = 5;
         o.adFill = 0.5;
         o.seconds = 60;
     }},
    {"a full-screen ad that closes itself while game time stands still",
     [](app::Options& o) {
         o.scene = flow::scenes::kLoading;
         o.adClose = 2;
         o.adLatency = 0.2;
         o.seconds = 12;
     }},
};

TEST(RecordReplay, TheReplaysTraceIsTheRecordedRunsByteForByte) {
    for (const Recorded& run : kRuns) {
        TempDir dir;
        app::Options recording = testsupport::headlessOptions(dir);
        run.set(recording);
        recording.record = (dir / "run.json").string();
        const auto recorded = testsupport::runHeadless(recording);
        ASSERT_EQ(recorded.exitCode, 0) << run.what;

        // These options start afresh, so a setting missing from the recording would show up as a
        // different trace. The replay gets its own trace name to keep the recorded one for
        // comparison.
        app::Options replay = testsupport::headlessOptions(dir);
        replay.input = recording.record;
        replay.trace = (dir / "replay.jsonl").string();
        EXPECT_EQ(testsupport::runHeadless(replay).exitCode, 0) << run.what;
        const std::string first = readAll(recording.trace), second = readAll(replay.trace);
        // Two empty traces would be equal as well, so the first must hold something worth
        // comparing.
        EXPECT_GT(first.size(), 1000u) << run.what;
        // Comparing inside EXPECT_TRUE keeps a failure from printing both traces in full.
        EXPECT_TRUE(first == second) << run.what << ": the replay's trace differs";
    }
}

TEST(RecordReplay, AScriptsInputsAreRecordedAsTheEngineReadThem) {
    TempDir dir;
    std::ofstream(dir / "script.json") << R"([{"t": 4.5, "x": 0, "y": -0.4, "down": true},
                                               {"t": 4.6, "x": 0, "y": -0.4, "down": false}])";
    app::Options recording = testsupport::headlessOptions(dir);
    recording.input = (dir / "script.json").string();
    recording.record = (dir / "run.json").string();
    recording.seconds = 15;
    const auto recorded = testsupport::runHeadless(recording);
    ASSERT_TRUE(recorded.trace.first("scene.load", {{"index", flow::scenes::kLoading}}))
        << "the script's tap on play starts the game";
    app::Options replay = testsupport::headlessOptions(dir);
    replay.input = recording.record;
    replay.trace = (dir / "replay.jsonl").string();
    testsupport::runHeadless(replay);
    EXPECT_TRUE(readAll(recording.trace) == readAll(replay.trace));
}

struct Replayed {
    std::string recordedTrace, replayedTrace;
    int exitCode;
};

// Records a headless run of `script` for `seconds`, then replays the recording with no --seconds.
Replayed recordAndReplay(const TempDir& dir, const nlohmann::json& script, double seconds) {
    std::ofstream(dir / "script.json") << script.dump();
    app::Options recording = testsupport::headlessOptions(dir);
    recording.input = (dir / "script.json").string();
    recording.record = (dir / "run.json").string();
    recording.seconds = seconds;
    testsupport::runHeadless(recording);
    app::Options replay = testsupport::headlessOptions(dir);
    replay.input = recording.record;
    replay.trace = (dir / "replay.jsonl").string();
    const int exitCode = testsupport::runHeadless(replay).exitCode;
    return {readAll(recording.trace), readAll(replay.trace), exitCode};
}

nlohmann::json tap(double t, double x, double y) {
    return nlohmann::json::array(
        {{{"t", t}, {"x", x}, {"y", y}, {"down", true}}, {{"t", t + 0.1}, {"x", x}, {"y", y}, {"down", false}}});
}

// A script may point anywhere a file's numbers reach, which lies millions of pixels off the view.
TEST(RecordReplay, APressFarOffScreenIsRecordedSoThatItReplays) {
    const engine::Vec2 presses[] = {{14000, 0}, {-14000, 0}, {0, 1000000}, {-1000000, -1000000}};
    for (const engine::Vec2 far : presses) {
        TempDir dir;
        nlohmann::json script = tap(4.5, far.x, far.y);
        for (const auto& play : tap(5, 0, -0.4)) script.push_back(play);
        const Replayed run = recordAndReplay(dir, script, 15);
        EXPECT_EQ(run.exitCode, 0) << far.x << ", " << far.y;
        EXPECT_TRUE(
            testsupport::Trace::read(dir / "replay.jsonl").first("scene.load", {{"index", flow::scenes::kLoading}}))
            << far.x << ", " << far.y << ": the tap on play after it is replayed";
        EXPECT_TRUE(run.recordedTrace == run.replayedTrace) << far.x << ", " << far.y << ": the replay's trace differs";
    }
}

// In a view of a pixel or two, a point of the pointer's range lies further out in the world than
// a file may hold; the world position is for a reader only, the screen one drives the replay.
TEST(RecordReplay, APressFarOutOfATinyViewIsWrittenAsItsReaderTakes) {
    TempDir dir;
    app::Options options = testsupport::headlessOptions(dir);
    options.ads = "off";
    testsupport::HeadlessGame game(options);
    app::Recorder recorder({}, 10);
    game.engine().setViewport({2, 1});
    game.engine().setPointer({-1e9f, 1e9f}, true);
    recorder.beforeStep(game.engine());
    recorder.write((dir / "tiny.json").string(), 1);
    EXPECT_NO_THROW(app::Replay::load((dir / "tiny.json").string())) << readAll(dir / "tiny.json");
}

// Headless runs end at 600 s unless --seconds says otherwise; a replay ends where its recording does.
TEST(RecordReplay, ARecordingLongerThanAHeadlessRunReplaysToItsLastFrame) {
    TempDir dir;
    const Replayed run = recordAndReplay(dir, tap(650, 0, -0.4), 700);
    EXPECT_EQ(run.exitCode, 0);
    const auto played =
        testsupport::Trace::read(dir / "replay.jsonl").first("scene.load", {{"index", flow::scenes::kLoading}});
    ASSERT_TRUE(played) << "the tap on play at 650 s is replayed";
    EXPECT_GT((*played)["t"].get<double>(), 650);
    EXPECT_TRUE(run.recordedTrace == run.replayedTrace) << "the replay's trace differs";
}

// The window may run the rest of a frame's steps after an ad has come up, before it sees the ad:
// a replay runs the frames the recording ran, covered or not.
TEST(RecordReplay, AReplayRunsEveryRecordedFrameEvenUnderAnAd) {
    TempDir dir;
    std::ofstream(dir / "window.json")
        << R"({"recording": {"seed": 1, "dt": 0.016666666666666666, "scene": 0, "ads": "sim", "adFill": 1,
                             "adLatency": 0.5, "adThreads": false, "adAutoClose": 0, "from": 1, "frames": 720},
               "events": [
                 {"t": 4.533333, "frame": 272, "x": -0.5, "y": -0.4165, "down": true, "screen": [604, 390], "view": [1280, 720]},
                 {"t": 4.633333, "frame": 278, "x": -0.5, "y": -0.4165, "down": false, "screen": [604, 390], "view": [1280, 720]}]})";
    app::Options replay = testsupport::headlessOptions(dir);
    replay.input = (dir / "window.json").string();
    const auto run = testsupport::runHeadless(replay);
    ASSERT_TRUE(run.trace.first("ad", {{"kind", "interstitial"}, {"what", "show"}})) << "the play tap leads to the ad";
    EXPECT_TRUE(run.trace.first("scene.load", {{"index", flow::scenes::kFrameStation}}))
        << "the loading pause ran its 7 s under the ad";
}

TEST(RecordReplay, ABadRecordingIsRefusedWithOneLineNamingThePlace) {
    const std::string settings = R"("seed": 1, "dt": 0.016666666666666666, "scene": 0, "ads": "sim", "adFill": 1,
                                    "adLatency": 0.5, "adThreads": false, "adAutoClose": 1.5, "frames": 100)";
    struct Bad {
        std::string text, message;
    };
    std::vector<Bad> cases = {
        {"{\"recording\": {" + settings + ", \"from\": 40}, \"events\": []}",
         "/recording/from: expected 1: a recording that has lost its first frames cannot be replayed"},
        {"{\"recording\": {" + settings +
             ", \"from\": 1}, \"events\": [{\"t\": 1, \"frame\": 3, \"ads\": [\"shut\"]}]}",
         "/events/0/ads/0: expected seconds, \"close\" or \"skip\""},
        {"{\"recording\": {" + settings +
             ", \"from\": 1}, \"events\": [{\"t\": 1, \"frame\": 3, \"x\": 0, \"y\": 0, \"down\": true}]}",
         "/events/0: expected a member \"screen\""},
    };
    for (const char* view : {"[0, 0]", "[1280, -720]", "[0, 720]"})
        cases.push_back(
            {"{\"recording\": {" + settings +
                 ", \"from\": 1}, \"events\": [{\"t\": 1, \"frame\": 3, \"x\": 0, \"y\": 0, \"down\": true, "
                 "\"screen\": [640, 360], \"view\": " +
                 view + "}]}",
             "/events/0/view: expected a view of pixels above 0"});
    for (const Bad& bad : cases) {
        TempDir dir;
        std::ofstream(dir / "bad.json") << bad.text;
        app::Options options = testsupport::headlessOptions(dir);
        options.input = (dir / "bad.json").string();
        try {
            app::Game game(options);
            ADD_FAILURE() << bad.message << ": accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), (dir / "bad.json").string() + ": " + bad.message);
        }
    }
}

// The window keeps the inputs in a ring: past what it holds the oldest go, and the file says where
// it starts, which a replay refuses.
TEST(RecordReplay, ARingThatHasLostItsStartWritesAFileThatNoReplayTakes) {
    TempDir dir;
    app::Options options = testsupport::headlessOptions(dir);
    options.ads = "off";
    testsupport::HeadlessGame game(options);
    app::Recorder recorder({}, 3);
    for (int i = 0; i < 5; ++i) {
        // Position and press state change on every frame, so each of the five has a new input to
        // keep.
        game.engine().setPointer({100.0f + static_cast<float>(i), 100}, i % 2 == 0);
        recorder.adStep({app::AdStep::Kind::Time, 1.0 / 60});
        recorder.beforeStep(game.engine());
        game.engine().step(1.0 / 60);
    }
    EXPECT_FALSE(recorder.complete());
    // Five frames through a ring of three leave frames 3, 4 and 5, hence "from":3 in the file.
    recorder.write((dir / "ring.json").string(), 5);
    EXPECT_NE(readAll(dir / "ring.json").find("\"from\":3"), std::string::npos) << readAll(dir / "ring.json");
    EXPECT_THROW(app::Replay::load((dir / "ring.json").string()), std::runtime_error);
}

// Past the ring's start, the ad side of each kept frame is still its own, however often the ring
// has gone round: the window keeps one for every frame, as its frames vary in length.
TEST(RecordReplay, ARingKeepsTheAdStepsOfTheFramesItHolds) {
    TempDir dir;
    app::Options options = testsupport::headlessOptions(dir);
    options.ads = "off";
    testsupport::HeadlessGame game(options);
    app::Recorder recorder({}, 3);
    // Counting from 1 lets the ad time name its frame: 0.07 belongs to frame 7. Nine frames take
    // the ring of three round three times.
    for (int i = 1; i <= 9; ++i) {
        recorder.adStep({app::AdStep::Kind::Time, i / 100.0});
        // A second step in one frame must join that frame's list after the time, giving
        // [0.08,"close"], and must not spill into frame 9.
        if (i == 8) recorder.adStep({app::AdStep::Kind::Close});
        recorder.beforeStep(game.engine());
        game.engine().step(1.0 / 60);
    }
    recorder.write((dir / "ring.json").string(), 9);
    const std::string text = readAll(dir / "ring.json");
    // The offsets in the text stand for the order of writing, so comparing them checks that the
    // kept frames run from oldest to newest.
    const std::size_t seven = text.find(R"("ads":[0.07])"), eight = text.find(R"("ads":[0.08,"close"])"),
                      nine = text.find(R"("ads":[0.09])");
    EXPECT_NE(seven, std::string::npos) << text;
    EXPECT_LT(seven, eight) << text;
    EXPECT_LT(eight, nine) << text;
    // Frame 6 is the last one overwritten: nine frames less the three kept makes 7 the first in
    // the file.
    EXPECT_EQ(text.find(R"("ads":[0.06])"), std::string::npos) << text;
    EXPECT_NE(text.find("\"from\":7"), std::string::npos) << text;
}

}  // namespace

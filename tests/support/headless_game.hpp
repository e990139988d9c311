#pragma once
// Running the real game headless from a test and reading what it did.
//
//   testsupport::TempDir dir;
//   testsupport::HeadlessGame game(testsupport::headlessOptions(dir));
//   game.runUntil(4.1);
//   game.tap("playButton");
//   const testsupport::Trace trace = game.finish();
//   EXPECT_TRUE(trace.first("scene.load", {{"index", 1}}));

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/game.hpp"
#include "app/options.hpp"

namespace testsupport {

// A fresh folder under the system's temporary folder, removed with its contents at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// A run's trace: one JSON object per event, in the order they happened.
class Trace {
public:
    static Trace read(const std::filesystem::path& file);

    const std::vector<nlohmann::json>& events() const { return events_; }
    // Events of kind `ev` whose fields include every member of `fields`, e.g. {{"object", "car"}}.
    std::vector<nlohmann::json> all(std::string_view ev, const nlohmann::json& fields = nlohmann::json::object()) const;
    std::optional<nlohmann::json> first(std::string_view ev,
                                        const nlohmann::json& fields = nlohmann::json::object()) const;
    // Game times ("t") of those events.
    std::vector<double> times(std::string_view ev, const nlohmann::json& fields = nlohmann::json::object()) const;

private:
    std::vector<nlohmann::json> events_;
};

// Options for a headless run of the real content, its trace written to dir/trace.jsonl.
app::Options headlessOptions(const TempDir& dir);

// A scene folder in `dir`: copies of `files` (real scenes or fixtures), listed in this order as
// the build indices of its scenes.json. Set it as Options::scenes.
std::filesystem::path stageScenes(const TempDir& dir, const std::vector<std::filesystem::path>& files);
// The real content's scene file `name`.
std::filesystem::path contentScene(std::string_view name);
// A scene with nothing to do, to stand in for a later scene that a test only needs to reach.
std::filesystem::path standInScene();

// The game driven frame by frame from a test, as the headless runner drives it.
class HeadlessGame {
public:
    explicit HeadlessGame(app::Options options);  // headless is set for you, and the source tree's content if none
    ~HeadlessGame();

    app::Game& game() { return *game_; }
    engine::Engine& engine() { return game_->engine(); }

    void frame();             // one frame (none passes in game time while an ad covers the game)
    void runUntil(double t);  // frames until game time reaches t
    void runFor(double seconds);
    // A player's tap on the named object: press over the middle of it, hold still a few frames,
    // release there. Returns after the release frame.
    void tap(std::string_view object);
    void tapAt(engine::Vec3 world);  // the same tap at a point of the world
    // A press on the named object held still for `seconds` of game time, then let go there.
    void hold(std::string_view object, double seconds);

    // Ends the run, which closes its trace file, and reads the trace.
    Trace finish();

private:
    app::Options options_;
    std::unique_ptr<app::Game> game_;
};

// A whole run as `tinkerlane --headless ...` makes it: the exit code and the trace.
struct HeadlessRun {
    int exitCode;
    Trace trace;
};
HeadlessRun runHeadless(app::Options options);

}  // namespace testsupport

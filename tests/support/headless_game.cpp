/*
 * Runs the game without a window for tests and reads back the trace it wrote. A test makes a
 * temporary folder, builds options that put the trace there, and either drives a HeadlessGame
 * frame by frame or hands a whole run to runHeadless. Taps, holds and timed runs all advance
 * through frame(), so an ad that stops the game is waited out in one place. The trace is read only
 * after the game object is destroyed, since that closes the file.
 */
#include "support/headless_game.hpp"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

#include "app/autoplay/button_watch.hpp"
#include "app/headless.hpp"
#include "engine/engine.hpp"

namespace testsupport {
namespace {

constexpr int kHoldFrames = 5;
// Keeps a clock that rounding left just short of the target from costing runUntil an extra frame.
constexpr double kEpsilon = 1e-9;
constexpr int kMaxStoppedFrames = 60 * 60;  // a covering ad that never goes is a fault, not a hang

// Fields are a subset test: extra members of the event are ignored, and an empty object accepts
// every event of the kind.
bool matches(const nlohmann::json& event, std::string_view ev, const nlohmann::json& fields) {
    if (event.value("ev", "") != ev) return false;
    for (const auto& [key, value] : fields.items())
        if (!event.contains(key) || event[key] != value) return false;
    return true;
}

}  // namespace

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tl-test-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so pattern holds the real folder name afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TempDir::~TempDir() {
    // The error_code overload reports a failed removal here instead of throwing out of a
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

Trace Trace::read(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file.string() + ": cannot read the trace");
    Trace trace;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) trace.events_.push_back(nlohmann::json::parse(line));
    return trace;
}

std::vector<nlohmann::json> Trace::all(std::string_view ev, const nlohmann::json& fields) const {
    std::vector<nlohmann::json> found;
    for (const auto& e : events_)
        if (matches(e, ev, fields)) found.push_back(e);
    return found;
}

std::optional<nlohmann::json> Trace::first(std::string_view ev, const nlohmann::json& fields) const {
    for (const auto& e : events_)
        if (matches(e, ev, fields)) return e;
    return std::nullopt;
}

std::vector<double> Trace::times(std::string_view ev, const nlohmann::json& fields) const {
    std::vector<double> found;
    for (const auto& e : events_)
        if (matches(e, ev, fields)) found.push_back(e["t"].get<double>());
    return found;
}

app::Options headlessOptions(const TempDir& dir) {
    app::Options options;
    options.headless = true;
    options.content = TL_CONTENT_DIR;
    options.trace = (dir / "trace.jsonl").string();
    return options;
}

std::filesystem::path contentScene(std::string_view name) {
    return std::filesystem::path(TL_CONTENT_DIR) / "scenes" / name;
}

std::filesystem::path standInScene() { return std::filesystem::path(TL_TEST_SUPPORT_FIXTURES) / "stand_in.json"; }

std::filesystem::path stageScenes(const TempDir& dir, const std::vector<std::filesystem::path>& files) {
    std::filesystem::path folder = dir / "scenes";
    std::filesystem::create_directories(folder);
    nlohmann::json table = nlohmann::json::array();
    for (std::size_t i = 0; i < files.size(); ++i) {
        // Numbered, so that one file may stand at two indices and two files may share a name.
        const std::string name = std::to_string(i) + "_" + files[i].filename().string();
        // copy_file throws if the target exists, so staging the same first file twice in one
        // folder fails.
        std::filesystem::copy_file(files[i], folder / name);
        table.push_back(name);
    }
    // The temporary stream closes at the end of this statement, so the table is written before the
    // folder is returned.
    std::ofstream(folder / "scenes.json") << nlohmann::json{{"scenes", table}}.dump(2) << '\n';
    return folder;
}

HeadlessGame::HeadlessGame(app::Options options) : options_(std::move(options)) {
    options_.headless = true;
    if (options_.content.empty()) options_.content = TL_CONTENT_DIR;
    game_ = std::make_unique<app::Game>(options_);
}

HeadlessGame::~HeadlessGame() = default;

void HeadlessGame::frame() {
    // Stopped passes still call beforeFrame but skip step and outputs; the first pass that finds
    // the game running does one step and returns.
    for (int stopped = 0; stopped < kMaxStoppedFrames; ++stopped) {
        game_->beforeFrame(options_.dt);
        if (game_->gameStopped()) continue;
        game_->step();
        game_->writeDueOutputs();
        return;
    }
    throw std::runtime_error("a full-screen ad covered the game for a minute");
}

void HeadlessGame::runUntil(double t) {
    while (engine().now() + kEpsilon < t) frame();
}

void HeadlessGame::runFor(double seconds) { runUntil(engine().now() + seconds); }

void HeadlessGame::tap(std::string_view object) { tapAt(app::autoplay::tapPoint(engine().find(object))); }

void HeadlessGame::tapAt(engine::Vec3 world) {
    engine::Engine& e = engine();
    // Worked out once, so the pointer stays put on screen even if the camera or object moves
    // during the five held frames.
    const engine::Vec2 screen = e.camera().worldToScreen(world, e.viewport());
    e.setPointer(screen, true);
    for (int i = 0; i < kHoldFrames; ++i) frame();
    e.setPointer(screen, false);
    frame();
}

void HeadlessGame::hold(std::string_view object, double seconds) {
    engine::Engine& e = engine();
    const engine::Vec2 screen = e.camera().worldToScreen(app::autoplay::tapPoint(e.find(object)), e.viewport());
    e.setPointer(screen, true);
    // Comes on top of the requested time, so even zero seconds gives one pressed frame.
    frame();  // the press
    runFor(seconds);
    e.setPointer(screen, false);
    frame();
}

Trace HeadlessGame::finish() {
    // Leaves game_ null, so nothing may drive the game or reach its engine after this.
    game_.reset();
    return Trace::read(options_.trace);
}

HeadlessRun runHeadless(app::Options options) {
    options.headless = true;
    int exitCode = 0;
    {
        // The inner scope destroys the game before its trace is read; options.trace must name a
        // file, or the read throws.
        app::Game game(options);
        exitCode = app::runHeadless(game);
    }
    return {exitCode, Trace::read(options.trace)};
}

}  // namespace testsupport

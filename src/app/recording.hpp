#pragma once
// Recordings (--record FILE, and F9 in the window) and their replay (--input FILE of a recording).
//
// A recording holds every input of a run with the frame it came before: the pointer as the engine
// read it (whether the player, the autoplay or a script set it), and the ad network's side: the
// platform time it was given and the player's closes and skips of full-screen ads, wherever that
// differs from one frame length a frame. With the seed, the frame length, the first scene and the ad
// settings, a replay runs the very same frames, so its trace is byte for byte the recorded run's.
//
//   {"recording": {"seed": 1, "dt": 0.016666666666666666, "scene": 0, "ads": "sim", "adFill": 1,
//                  "adLatency": 0.5, "adThreads": false, "adAutoClose": 1.5, "from": 1, "frames": 26400},
//    "events": [
//     {"t": 4.3, "frame": 258, "x": 0.1, "y": -1.2, "down": true, "screen": [646, 390], "view": [1280, 720]},
//     {"t": 9.6, "frame": 576, "ads": [0.016666666666666666, "close", 0.016666666666666666]}]}
//
// The pointer events keep the --input script's fields (t, x, y, down), so the events alone play as
// a script too; "screen" and "view" are what makes the replay exact.

#include <cstdint>
#include <span>
#include <optional>
#include <string>
#include <vector>

#include "engine/vec.hpp"

namespace engine {
class Engine;
}

namespace app {

struct RecordingSettings {
    std::uint64_t seed = 1;
    double dt = 1.0 / 60;
    int scene = 0;
    std::string ads = "sim";
    double adFill = 1, adLatency = 0.5;
    bool adThreads = false;
    double adAutoClose = 0;  // seconds a full-screen ad stays up by itself; 0: until closed
};

// One thing done on the ad network's side between two frames.
struct AdStep {
    enum class Kind { Time, Close, Skip } kind;
    double seconds = 0;  // of platform time, for Time
    friend bool operator==(const AdStep&, const AdStep&) = default;
};

struct RecordedEvent {
    std::uint64_t frame;  // the frame it comes before
    double t;             // that frame's game time, for the reader
    // A pointer event...
    bool pointer = false;
    engine::Vec2 screen, view;
    engine::Vec3 world;
    bool down = false;
    // ...or the ad side before the frame.
    std::vector<AdStep> ads;
};

// Keeps a run's inputs; past `keep` events the oldest go, and what is written then starts later.
class Recorder {
public:
    Recorder(RecordingSettings settings, std::size_t keep) : settings_(std::move(settings)), keep_(keep) {}

    void adStep(AdStep step) { ads_.push_back(step); }
    void beforeStep(const engine::Engine& engine);  // at the start of every frame, before it counts
    // The events so far; throws std::runtime_error naming the file when it cannot be written.
    void write(const std::string& path, std::uint64_t frames) const;
    bool complete() const { return from_ == 1; }

private:
    // An event as kept, with no ad steps of its own: they are a run of steps_. Keeping one a frame
    // thus allocates only as the two lists grow, by doubling, and not at all once they are full.
    struct Kept {
        RecordedEvent event;
        std::size_t firstStep = 0, steps = 0;
    };
    void keep(const RecordedEvent& event, std::span<const AdStep> steps);

    RecordingSettings settings_;
    std::size_t keep_;
    std::vector<Kept> events_;  // oldest first from oldest_, a ring once it holds keep_
    std::size_t oldest_ = 0;
    std::vector<AdStep> steps_;  // the ad steps of the kept events, oldest first
    std::size_t deadSteps_ = 0;  // the first steps_, of events no longer kept
    std::vector<AdStep> ads_;
    std::optional<RecordedEvent> lastPointer_;
    std::uint64_t from_ = 1;  // the first frame whose inputs are all kept
};

class Replay {
public:
    // Whether the file holds a recording rather than a plain script (a JSON object, not an array);
    // a SceneError when it cannot be read.
    static bool isRecording(const std::string& path);
    // Throws std::runtime_error (or engine::SceneError) with one line naming the file and the place.
    static Replay load(const std::string& path);

    const RecordingSettings& settings() const { return settings_; }
    std::uint64_t frames() const { return frames_; }
    // The ad side before `frame`: as recorded, else one frame length.
    std::vector<AdStep> adSteps(std::uint64_t frame) const;
    // Sets the pointer (and the view it was read in) for the engine's next frame.
    void applyPointer(engine::Engine& engine);

private:
    RecordingSettings settings_;
    std::uint64_t frames_ = 0;
    std::vector<RecordedEvent> pointer_, ads_;
    std::size_t nextPointer_ = 0;
};

}  // namespace app

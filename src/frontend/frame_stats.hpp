#pragma once
// What --stats reports at exit: the frames as the player sees them, each the interval from one
// present to the next (headless: from the end of one frame to the end of the next), at the median,
// the 99th percentile and the worst, with every moment of an interval in one of its phases; where
// the worst fell (game time, scene, frame); allocations per frame; the frames around scene
// switches; peak memory and the time from start to the first frame. Memory stays the same however
// long the run: every figure is kept in a histogram or as a running worst.
//
//   FrameStats stats(startedAt);         // start-up is counted from startedAt
//   ... events ...  stats.mark(FramePhase::Events);
//   ... update ...  stats.mark(FramePhase::Update);
//   ... paint ...   stats.mark(FramePhase::Paint);
//   ... present ... stats.mark(FramePhase::Present);
//   stats.endFrame(engine.now(), engine.sceneIndex());
//   ... art ahead ... stats.mark(FramePhase::Ahead);
//   ... wait ...    stats.mark(FramePhase::Wait);
//   std::cout << stats.report();

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "frontend/log_histogram.hpp"

namespace frontend {

enum class FramePhase { Events, Update, Paint, Present, Ahead, Wait };
inline constexpr std::size_t kFramePhases = 6;

// One interval, as the report tells of its worst.
struct FrameSample {
    std::array<float, kFramePhases> ms{};  // by FramePhase
    double intervalMs = 0;
    double gameTime = 0;
    int scene = -1;
    std::uint64_t frame = 0;  // frames shown before it
};

class FrameStats {
public:
    using Clock = std::chrono::steady_clock;
    using Now = Clock::time_point (*)();

    // Start-up is counted from `started`, the process's first moment in main; `now` is the clock.
    explicit FrameStats(Clock::time_point started = Clock::now(), Now now = &Clock::now);

    // The time since the last mark (or the last frame's end) goes to `phase`.
    void mark(FramePhase phase);
    // A frame is shown (a window's present has returned; headless, a frame is stepped): the time
    // since the last one, with the allocations and rasterisations in it, is one interval. The
    // first frame ends the start-up instead.
    void endFrame(double gameTime, int scene);
    // The time since the last frame is no interval a player sees (a hidden window, or a paused one,
    // which keeps to a few frames a second): it is left out, and the next interval starts now.
    void leaveOut();
    // A word on how frames were made ("window, software renderer ..."), printed with the report.
    void setSetting(std::string setting) { setting_ = std::move(setting); }
    // Where what each frame does is counted: every heap allocation of the process (the game
    // binary's counting malloc, where the build has one), C++ allocations (its counting operator
    // new), SDL's allocations (sdl_allocations.hpp) and art rasterisations (ArtCache); a counter
    // not set counts nothing.
    using Counter = std::function<std::uint64_t()>;
    void setMallocCounter(Counter counter) { counters_[kMalloc] = std::move(counter); }
    void setNewCounter(Counter counter) { counters_[kNew] = std::move(counter); }
    void setSdlCounter(Counter counter) { counters_[kSdl] = std::move(counter); }
    void setRasterCounter(Counter counter) { counters_[kRaster] = std::move(counter); }

    std::uint64_t frames() const { return frames_; }
    // From `started` to the end of the first frame; below 0 before it.
    double startUpMs() const { return startUpMs_; }
    const LogHistogram& intervals() const { return intervals_; }
    const FrameSample& slowest() const { return slowest_; }
    std::string report() const;

private:
    enum CounterKind { kMalloc, kNew, kSdl, kRaster, kCounters };
    static constexpr std::size_t kFramesAfterSwitch = 60;

    // A scene switch and the frames of its scene after it, up to a second's worth: the worst of
    // them is the switch's cost, since art made for the new scene may fall a few frames late.
    struct SwitchWatch {
        FrameSample worst;
        std::uint64_t frameOfSwitch = 0;
        std::array<float, kFramesAfterSwitch + 1> intervals{};
        std::size_t count = 0;
        float median() const;
    };
    struct Switch {
        FrameSample worst;
        std::uint64_t framesAfterSwitch = 0;
        float medianMs = 0;
        std::size_t frames = 0;
    };

    void restart(Clock::time_point now);
    void watchSwitch(const FrameSample& sample, bool switched);
    static void settle(const SwitchWatch& watch, std::vector<Switch>& byScene, Switch& slowest);

    Now now_;
    Clock::time_point started_, frameEnd_, lastMark_;
    std::array<Counter, kCounters> counters_;
    std::array<std::uint64_t, kCounters> atFrameEnd_{};
    FrameSample current_;
    std::uint64_t frames_ = 0;
    int lastScene_ = -1;
    double startUpMs_ = -1;
    std::string setting_;

    LogHistogram intervals_;
    std::array<LogHistogram, kFramePhases> phases_;
    std::array<bool, kFramePhases> phaseMarked_{};
    std::array<LogHistogram, kRaster> allocations_;  // by CounterKind
    FrameSample slowest_;
    long long rasterisedAtSwitch_ = 0, rasterisedLater_ = 0;
    SwitchWatch watch_;
    bool watching_ = false;
    std::vector<Switch> switchesByScene_;  // the slowest into each scene; grows to the scene count
    Switch slowestSwitch_;
};

}  // namespace frontend

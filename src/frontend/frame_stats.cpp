/*
 * Measures frames and turns them into the exit report. Each mark() adds the time since the
 * previous one to the current sample; endFrame() closes that sample, feeds it to the histograms,
 * the running worst and the watch on scene switches, then starts the next. Phases marked after
 * endFrame() therefore belong to the following interval. The first endFrame() only ends the
 * start-up and yields no interval.
 */
#include "frontend/frame_stats.hpp"

#include <algorithm>
#include <cstdio>

#include "frontend/host.hpp"

namespace frontend {
namespace {

constexpr std::size_t kScenesReserved = 32;  // more than the game has: a run allocates nothing for its switches
// Indexed by FramePhase, so the names must keep that enum's order.
constexpr std::array<const char*, kFramePhases> kPhaseNames{"events", "update", "paint", "present", "ahead", "wait"};

double msBetween(FrameStats::Clock::time_point from, FrameStats::Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Text past 255 characters is cut off. The values go through C varargs, so strings must be passed
// as char pointers.
std::string line(const char* format, auto... values) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, format, values...);
    return buffer;
}

// Gives text such as "events 0.10, update 1.25", leaving out phases that were never marked in the
// run.
std::string phasesOf(const FrameSample& s, const std::array<bool, kFramePhases>& marked) {
    std::string text;
    for (std::size_t p = 0; p < kFramePhases; ++p)
        if (marked[p]) text += line("%s%s %.2f", text.empty() ? "" : ", ", kPhaseNames[p], s.ms[p]);
    return text;
}

}  // namespace

// Sorts a copy, and only its first `count` entries, as the rest are unused zeros. An even count
// takes the upper of the middle two: 16, 17, 18 and 40 give 18.
float FrameStats::SwitchWatch::median() const {
    std::array<float, kFramesAfterSwitch + 1> sorted = intervals;
    const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(count / 2);
    std::nth_element(sorted.begin(), middle, sorted.begin() + static_cast<std::ptrdiff_t>(count));
    return *middle;
}

FrameStats::FrameStats(Clock::time_point started, Now now)
    : now_(now), started_(started), frameEnd_(started), lastMark_(started) {
    switchesByScene_.reserve(kScenesReserved);
}

// One clock reading ends this phase and begins the next, so no time falls between them. A phase
// marked twice in a frame adds up.
void FrameStats::mark(FramePhase phase) {
    const Clock::time_point now = now_();
    const auto p = static_cast<std::size_t>(phase);
    current_.ms[p] += static_cast<float>(msBetween(lastMark_, now));
    phaseMarked_[p] = true;
    lastMark_ = now;
}

// Takes the caller's time so that the new interval begins exactly where the old one ended. The
// counters are read afresh, so allocations made by endFrame() itself count towards no frame.
void FrameStats::restart(Clock::time_point now) {
    current_ = {};
    frameEnd_ = lastMark_ = now;
    for (std::size_t c = 0; c < kCounters; ++c) atFrameEnd_[c] = counters_[c] ? counters_[c]() : 0;
}

// Before the first frame there is no interval to drop, and the start-up goes on counting.
void FrameStats::leaveOut() {
    if (startUpMs_ >= 0) restart(now_());
}

void FrameStats::endFrame(double gameTime, int scene) {
    const Clock::time_point now = now_();
    std::array<std::uint64_t, kCounters> since{};
    for (std::size_t c = 0; c < kCounters; ++c)
        if (counters_[c]) since[c] = counters_[c]() - atFrameEnd_[c];
    const bool switched = scene != lastScene_;
    // Set before the early return below, or the second frame would pass for a scene switch.
    lastScene_ = scene;
    // Everything rasterised during start-up counts as made for the first scene.
    if (startUpMs_ < 0) {
        startUpMs_ = msBetween(started_, now);
        rasterisedAtSwitch_ += static_cast<long long>(since[kRaster]);
        restart(now);
        ++frames_;
        return;
    }
    current_.intervalMs = msBetween(frameEnd_, now);
    current_.gameTime = gameTime;
    current_.scene = scene;
    current_.frame = frames_;
    intervals_.add(current_.intervalMs);
    // Phases not marked in this frame add a 0, so each phase's histogram has one entry per
    // interval.
    for (std::size_t p = 0; p < kFramePhases; ++p) phases_[p].add(current_.ms[p]);
    // kRaster comes after the allocation kinds in the enum, so this bound covers just those; a new
    // allocation counter must go before it.
    for (std::size_t c = 0; c < kRaster; ++c) allocations_[c].add(static_cast<double>(since[c]));
    (switched ? rasterisedAtSwitch_ : rasterisedLater_) += static_cast<long long>(since[kRaster]);
    if (current_.intervalMs > slowest_.intervalMs) slowest_ = current_;
    watchSwitch(current_, switched);
    ++frames_;
    restart(now);
}

// Follows the frame of a switch and up to 60 after it. Another switch before then settles the
// running watch with the frames it has.
void FrameStats::watchSwitch(const FrameSample& sample, bool switched) {
    if (switched) {
        if (watching_) settle(watch_, switchesByScene_, slowestSwitch_);
        watch_ = {};
        watch_.frameOfSwitch = sample.frame;
        watching_ = true;
    } else if (!watching_) {
        return;
    }
    watch_.intervals[watch_.count++] = static_cast<float>(sample.intervalMs);
    // The first sample is taken whatever its length, so that `worst` carries a real scene and
    // frame number when settle() uses them.
    if (watch_.count == 1 || sample.intervalMs > watch_.worst.intervalMs) watch_.worst = sample;
    if (watch_.count == watch_.intervals.size()) {
        settle(watch_, switchesByScene_, slowestSwitch_);
        watching_ = false;
    }
}

// Writes to what it is given instead of to members, so that report() can settle an unfinished
// watch on copies. The scene indexes byScene and so must not be negative. With the switch in frame
// 300 and the worst in frame 303, framesAfterSwitch is 3.
void FrameStats::settle(const SwitchWatch& watch, std::vector<Switch>& byScene, Switch& slowest) {
    const Switch done{watch.worst, watch.worst.frame - watch.frameOfSwitch, watch.median(), watch.count};
    const auto scene = static_cast<std::size_t>(done.worst.scene);
    if (byScene.size() <= scene) byScene.resize(scene + 1);
    if (done.worst.intervalMs > byScene[scene].worst.intervalMs) byScene[scene] = done;
    if (done.worst.intervalMs > slowest.worst.intervalMs) slowest = done;
}

std::string FrameStats::report() const {
    std::string text = line("stats: %llu frames", static_cast<unsigned long long>(frames_));
    text += setting_.empty() ? "\n" : " (" + setting_ + ")\n";
    // With no interval, or only the first frame shown, there are no percentiles to print.
    if (intervals_.count() == 0) {
        if (startUpMs_ >= 0) text += line("  start-up %.1f ms to the end of the first frame\n", startUpMs_);
        return text + line("  peak memory %.1f MB\n", host::peakMemoryMegabytes());
    }

    // Headless frames take well under a millisecond.
    const bool inMicroseconds = intervals_.percentile(0.5) < 0.1;
    // Applies to the table's rows only: a median of 0.042 ms prints as 42.000 under "us", while
    // the lines about single slowest frames stay in milliseconds.
    const double scale = inMicroseconds ? 1000 : 1;
    text += line("  frame to frame %s       p50       p99       max\n", inMicroseconds ? "us" : "ms");
    auto row = [&](const char* name, const LogHistogram& h) {
        text += line("  %-17s %9.3f %9.3f %9.3f\n", name, h.percentile(0.5) * scale, h.percentile(0.99) * scale,
                     h.max() * scale);
    };
    row("interval", intervals_);
    for (std::size_t p = 0; p < kFramePhases; ++p)
        if (phaseMarked_[p]) row(line("  %s", kPhaseNames[p]).c_str(), phases_[p]);
    text += line("  slowest interval %.2f ms at game time %.3f s in scene %d, frame %llu (%s)\n", slowest_.intervalMs,
                 slowest_.gameTime, slowest_.scene, static_cast<unsigned long long>(slowest_.frame),
                 phasesOf(slowest_, phaseMarked_).c_str());

    auto allocations = [&](const LogHistogram& h) {
        return line("mean %.2f, p50 %.0f, p99 %.0f, max %.0f", h.mean(), h.percentile(0.5), h.percentile(0.99),
                    h.max());
    };
    if (counters_[kMalloc])
        text += "  allocations per frame, every library: " + allocations(allocations_[kMalloc]) + "\n";
    else
        text += "  allocations per frame: no malloc counter in this build, C++ new and SDL's only\n";
    text += "    C++ new: " + allocations(allocations_[kNew]) + "\n";
    if (counters_[kSdl]) text += "    SDL: " + allocations(allocations_[kSdl]) + "\n";

    // A run may end within a second of a switch. Settling on copies brings that switch into the
    // report and leaves the statistics as they were, so frames can still be added afterwards.
    std::vector<Switch> byScene = switchesByScene_;
    Switch slowest = slowestSwitch_;
    if (watching_) settle(watch_, byScene, slowest);
    if (slowest.frames > 0) {
        const FrameSample& s = slowest.worst;
        text += line("  slowest scene switch %.2f ms, %llu frames after the switch into scene %d (%s)\n", s.intervalMs,
                     static_cast<unsigned long long>(slowest.framesAfterSwitch), s.scene,
                     phasesOf(s, phaseMarked_).c_str());
        // Two yardsticks: the whole run's median, and the scene's own, which tells a slow scene
        // from a slow switch. A 48 ms frame against a median of 16 gives 3.0.
        const double median = intervals_.percentile(0.5);
        text += line("    %.1f times the median interval, %.1f times the median of the scene's first %zu frames\n",
                     median > 0 ? s.intervalMs / median : 0.0,
                     slowest.medianMs > 0 ? s.intervalMs / slowest.medianMs : 0.0, slowest.frames);
        text += "  scene switches, slowest of a scene's first second, ms (into scene):";
        // Entries with no frames are gaps left when byScene grew to reach a higher scene index.
        for (const Switch& into : byScene)
            if (into.frames > 0) text += line(" %.1f (%d)", into.worst.intervalMs, into.worst.scene);
        text += "\n";
    }
    text += line("  rasterisations %lld in the first frame of a scene, %lld in later frames\n", rasterisedAtSwitch_,
                 rasterisedLater_);
    text += line("  peak memory %.1f MB\n", host::peakMemoryMegabytes());
    text += line("  start-up %.1f ms to the end of the first frame\n", startUpMs_);
    return text;
}

}  // namespace frontend

#include "frontend/frame_stats.hpp"

#include <algorithm>
#include <cstdio>

#include "frontend/host.hpp"


namespace frontend {
namespace {

// Ten minutes of frames at 60 a second before the list has to grow.
constexpr std::size_t kReservedFrames = 36000;
constexpr std::size_t kFramesAfterSwitch = 60;
constexpr std::array<const char*, kFramePhases> kPhaseNames{"update", "paint", "present"};

std::uint64_t count(const FrameStats::Counter& counter) { return counter ? counter() : 0; }

double msSince(FrameStats::Clock::time_point from, FrameStats::Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The value below which `share` of the sorted values lie (nearest rank).
float percentile(const std::vector<float>& sorted, double share) {
    if (sorted.empty()) return 0;
    const auto rank = static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(rank, sorted.size() - 1)];
}

template <typename Get>
std::vector<float> sortedBy(const std::vector<FrameSample>& samples, Get get) {
    std::vector<float> values;
    values.reserve(samples.size());
    for (const FrameSample& s : samples) values.push_back(static_cast<float>(get(s)));
    std::sort(values.begin(), values.end());
    return values;
}

std::string line(const char* format, auto... values) {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, format, values...);
    return buffer;
}

}  // namespace

FrameStats::FrameStats(Clock::time_point started) : started_(started) { samples_.reserve(kReservedFrames); }

void FrameStats::beginFrame() {
    current_ = {};
    frameStart_ = lastMark_ = Clock::now();
    newAtStart_ = count(newCounter_);
    sdlAtStart_ = count(sdlCounter_);
    rasterAtStart_ = count(rasterCounter_);
}

void FrameStats::mark(FramePhase phase) {
    const Clock::time_point now = Clock::now();
    current_.ms[static_cast<std::size_t>(phase)] += static_cast<float>(msSince(lastMark_, now));
    lastMark_ = now;
}

void FrameStats::endFrame(double gameTime, int scene) {
    current_.newAllocations = static_cast<std::uint32_t>(count(newCounter_) - newAtStart_);
    current_.sdlAllocations = static_cast<std::uint32_t>(count(sdlCounter_) - sdlAtStart_);
    current_.rasterisations = static_cast<std::uint32_t>(count(rasterCounter_) - rasterAtStart_);
    current_.gameTime = gameTime;
    current_.scene = scene;
    if (startUpMs_ < 0) startUpMs_ = msSince(started_, Clock::now());
    samples_.push_back(current_);
}

std::string FrameStats::report() const {
    std::string text = line("stats: %zu frames", samples_.size());
    text += setting_.empty() ? "\n" : " (" + setting_ + ")\n";
    if (samples_.empty()) return text + line("  peak memory %.1f MB\n", host::peakMemoryMegabytes());

    text += "  frame ms       p50      p99      max\n";
    auto row = [&](const char* name, auto get) {
        const std::vector<float> v = sortedBy(samples_, get);
        text += line("  %-9s %8.2f %8.2f %8.2f\n", name, percentile(v, 0.5), percentile(v, 0.99), v.back());
    };
    for (std::size_t p = 0; p < kFramePhases; ++p) row(kPhaseNames[p], [p](const FrameSample& s) { return s.ms[p]; });
    row("total", [](const FrameSample& s) { return s.total(); });

    const auto slowest =
        std::max_element(samples_.begin(), samples_.end(),
                         [](const FrameSample& a, const FrameSample& b) { return a.total() < b.total(); });
    text += line("  slowest frame %.2f ms at game time %.3f s in scene %d\n", slowest->total(), slowest->gameTime,
                 slowest->scene);
    auto allocations = [&](const char* what, auto get) {
        const std::vector<float> v = sortedBy(samples_, get);
        double sum = 0;
        for (float x : v) sum += x;
        text += line("  allocations per frame (%s): mean %.2f, p50 %.0f, max %.0f\n", what,
                     sum / static_cast<double>(v.size()), percentile(v, 0.5), v.back());
    };
    allocations("new", [](const FrameSample& s) { return s.newAllocations; });
    allocations("SDL", [](const FrameSample& s) { return s.sdlAllocations; });
    long long first = 0, later = 0;
    const FrameSample* slowestSwitch = nullptr;
    std::string switches;
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        const bool switched = i > 0 && samples_[i].scene != samples_[i - 1].scene;
        (i == 0 || switched ? first : later) += samples_[i].rasterisations;
        if (!switched) continue;
        switches += line(" %.1f (%d)", samples_[i].total(), samples_[i].scene);
        if (!slowestSwitch || samples_[i].total() > slowestSwitch->total()) slowestSwitch = &samples_[i];
    }
    const float median = percentile(sortedBy(samples_, [](const FrameSample& s) { return s.total(); }), 0.5);
    if (slowestSwitch) {
        // Scenes differ in what a frame costs: the switch against its new scene's next frames too.
        const auto from = static_cast<std::size_t>(slowestSwitch - samples_.data()) + 1;
        std::vector<FrameSample> after;
        for (std::size_t i = from; i < samples_.size() && i < from + kFramesAfterSwitch; ++i)
            if (samples_[i].scene == slowestSwitch->scene) after.push_back(samples_[i]);
        const float sceneMedian = percentile(sortedBy(after, [](const FrameSample& s) { return s.total(); }), 0.5);
        text += line("  slowest scene switch %.2f ms (update %.2f, paint %.2f, present %.2f) into scene %d\n",
                     slowestSwitch->total(), slowestSwitch->ms[0], slowestSwitch->ms[1], slowestSwitch->ms[2],
                     slowestSwitch->scene);
        const float timesMedian = median > 0 ? slowestSwitch->total() / median : 0.0f;
        if (after.empty())  // the run ended on the switch
            text += line("    %.1f times the median frame\n", timesMedian);
        else
            text += line("    %.1f times the median frame, %.1f times that of the scene's next %zu frames\n", timesMedian,
                         sceneMedian > 0 ? slowestSwitch->total() / sceneMedian : 0.0f, after.size());
    }
    if (!switches.empty()) text += "  scene switches, ms (into scene):" + switches + "\n";
    text += line("  rasterisations %lld in the first frame of a scene, %lld in later frames\n", first, later);
    text += line("  peak memory %.1f MB\n", host::peakMemoryMegabytes());
    text += line("  start-up %.1f ms to the end of the first frame\n", startUpMs_);
    return text;
}

}  // namespace frontend

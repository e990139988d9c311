#pragma once
// What --stats reports at exit: frame times (update, paint and present apart) at the median,
// the 99th percentile and the worst, the slowest frame's game time and scene, allocations per
// frame, peak memory and the time from start to the first frame.
//
//   FrameStats stats(startedAt);      // start-up is counted from startedAt
//   stats.beginFrame();               // then, each frame:
//   ... update ... stats.mark(FramePhase::Update);
//   ... paint ...  stats.mark(FramePhase::Paint);
//   ... present ...stats.mark(FramePhase::Present);
//   stats.endFrame(engine.now(), engine.sceneIndex());
//   std::cout << stats.report();

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace frontend {

enum class FramePhase { Update, Paint, Present };
inline constexpr std::size_t kFramePhases = 3;

struct FrameSample {
    std::array<float, kFramePhases> ms{};  // by FramePhase
    double gameTime = 0;
    int scene = -1;
    std::uint32_t newAllocations = 0, sdlAllocations = 0;
    std::uint32_t rasterisations = 0;
    float total() const { return ms[0] + ms[1] + ms[2]; }
};

class FrameStats {
public:
    using Clock = std::chrono::steady_clock;

    // Start-up is counted from `started`, the process's first moment in main.
    explicit FrameStats(Clock::time_point started = Clock::now());

    void beginFrame();
    // The time since the last mark (or the frame's beginning) goes to `phase`.
    void mark(FramePhase phase);
    void endFrame(double gameTime, int scene);
    // A word on how frames were made ("window, software renderer ..."), printed with the report.
    void setSetting(std::string setting) { setting_ = std::move(setting); }
    // Where what each frame does is counted: C++ allocations (the game binary's counting operator
    // new), SDL's allocations (sdl_allocations.hpp) and art rasterisations (ArtCache); a counter
    // not set counts nothing.
    using Counter = std::function<std::uint64_t()>;
    void setNewCounter(Counter counter) { newCounter_ = std::move(counter); }
    void setSdlCounter(Counter counter) { sdlCounter_ = std::move(counter); }
    void setRasterCounter(Counter counter) { rasterCounter_ = std::move(counter); }

    const std::vector<FrameSample>& samples() const { return samples_; }
    std::string report() const;

private:
    Clock::time_point started_, frameStart_, lastMark_;
    std::uint64_t newAtStart_ = 0, sdlAtStart_ = 0, rasterAtStart_ = 0;
    Counter newCounter_, sdlCounter_, rasterCounter_;
    FrameSample current_;
    std::vector<FrameSample> samples_;
    double startUpMs_ = -1;
    std::string setting_;
};


}  // namespace frontend

// soak: many playthroughs in one process, the autoplay at the controls.
//   soak [--seed 1] [--playthroughs 10] [--warm-up 3] [--max-growth-mb 0]
// Exit codes: 0 when every load left the scene's own objects and resident memory grew no more
// than --max-growth-mb after the warm-up (0: not checked), 1 otherwise, 2 for a bad option.

#include <chrono>
#include <cstdio>
#include <exception>
#include <stdexcept>

#include "arguments.hpp"
#include "soak_run.hpp"

// The most that either count may be, which keeps the casts to int below from overflowing.
constexpr std::uint64_t kMost = 1'000'000;

// The run's own faults come back in the report, and the memory limit is judged here afterwards, so
// the figures are printed even when the program goes on to fail.
int main(int argc, char** argv) {
    harness::SoakSettings settings;
    std::uint64_t maxGrowthMb = 0;
    try {
        const harness::Arguments args(
            argc, argv, {{"--seed", "1"}, {"--playthroughs", "10"}, {"--warm-up", "3"}, {"--max-growth-mb", "0"}});
        settings.seed = args.whole("--seed");
        settings.playthroughs = static_cast<int>(args.whole("--playthroughs", kMost));
        settings.warmUp = static_cast<int>(args.whole("--warm-up", kMost));
        // Needs no upper limit, as it stays a 64-bit number.
        maxGrowthMb = args.whole("--max-growth-mb");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "soak: error: %s\n", e.what());
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    harness::SoakReport r = harness::runSoak(settings);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double mb = 1e6;
    // Converted before the subtraction, because the readings are unsigned and a process that
    // shrank would wrap round to a huge number: 50 MB down to 48 MB gives -2.
    const double growth = (static_cast<double>(r.residentAtEnd) - static_cast<double>(r.residentAfterWarmUp)) / mb;
    std::printf(
        "soak: seed %llu: %d playthroughs (%d home, %d replay), %llu scene loads, %llu frames, %.0f s of game "
        "time, %.1f s wall; RSS %.1f MB after %d warm-up playthroughs, %.1f MB at the end (%+.1f MB), peak %.1f MB\n",
        static_cast<unsigned long long>(settings.seed), r.playthroughs, r.homes, r.replays,
        static_cast<unsigned long long>(r.loads), static_cast<unsigned long long>(r.frames), r.gameSeconds, wall,
        static_cast<double>(r.residentAfterWarmUp) / mb, settings.warmUp, static_cast<double>(r.residentAtEnd) / mb,
        growth, static_cast<double>(r.residentPeak) / mb);
    // An earlier failure keeps its message. The limit itself still passes: with 5, a growth of 5.0
    // MB is accepted and 5.1 is not. A megabyte is a million bytes here, as in the printed line.
    if (r.failure.empty() && maxGrowthMb > 0 && growth > static_cast<double>(maxGrowthMb))
        r.failure = "resident memory grew by more than " + std::to_string(maxGrowthMb) + " MB after the warm-up";
    if (r.failure.empty()) return 0;
    std::fprintf(stderr, "soak: seed %llu: %s\n", static_cast<unsigned long long>(settings.seed), r.failure.c_str());
    return 1;
}

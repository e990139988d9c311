#pragma once
// A soak: many playthroughs in one process, the autoplay at the controls, through the delivery
// scene's home and replay loops. After every scene load the live objects are exactly the scene's
// own, as many as on its first visit; resident memory is measured once the run has warmed up and
// again at its end.

#include <cstddef>
#include <cstdint>
#include <string>

namespace harness {

struct SoakSettings {
    std::uint64_t seed = 1;
    int playthroughs = 10;
    int warmUp = 3;  // playthroughs before the first memory reading
};

struct SoakReport {
    int playthroughs = 0, homes = 0, replays = 0;
    std::uint64_t loads = 0, frames = 0;
    double gameSeconds = 0;
    std::size_t residentAfterWarmUp = 0, residentAtEnd = 0, residentPeak = 0;  // bytes
    std::string failure;  // the first fault seen; empty when there was none
};

SoakReport runSoak(const SoakSettings& settings);

}  // namespace harness

#pragma once
// The seeded random source: every random choice in the game comes from here, so a run is
// repeated exactly by its seed.

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : generator_(seed) {}
    void reseed(std::uint64_t seed) { generator_.seed(seed); }

    // From 0 to 1, both included.
    float value() { return static_cast<float>(generator_() >> 40) / static_cast<float>((1u << 24) - 1); }
    float range(float lo, float hi) { return lo + (hi - lo) * value(); }

private:
    std::mt19937_64 generator_;
};

}  // namespace engine

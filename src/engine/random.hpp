#pragma once
// The seeded random source: every random choice in the game comes from here, so a run is
// repeated exactly by its seed. Each draw is worked out here from the generator's raw output,
// whose sequence the standard fixes; the standard library's distributions are left out, since
// each library has its own algorithm for them and a seed would play differently with each.

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : generator_(seed) {}
    void reseed(std::uint64_t seed) { generator_.seed(seed); }

    // From 0 to 1, both included.
    float value() { return static_cast<float>(generator_() >> 40) / static_cast<float>((1u << 24) - 1); }
    // From lo to hi, both included.
    float range(float lo, float hi) { return lo + (hi - lo) * value(); }
    // A whole number from 0 to n - 1, each as likely; n must be above 0.
    std::uint64_t below(std::uint64_t n);
    // True with probability p: never for p <= 0, always for p >= 1.
    bool chance(double p);

private:
    std::mt19937_64 generator_;
};

inline std::uint64_t Random::below(std::uint64_t n) {
    // Outputs under 2^64 mod n would make the low numbers likelier: draw again.
    const std::uint64_t unfair = (0 - n) % n;
    std::uint64_t x = generator_();
    while (x < unfair) x = generator_();
    return x % n;
}

inline bool Random::chance(double p) {
    // 53 bits, so that every value below 1 is exact in a double.
    return static_cast<double>(generator_() >> 11) * 0x1.0p-53 < p;
}

}  // namespace engine

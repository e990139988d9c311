#include "frontend/log_histogram.hpp"

#include <algorithm>
#include <cstring>

namespace frontend {
namespace {

// A positive double's bits, shifted so that only the exponent and the top six bits of the
// mantissa are left, number its bucket: the buckets of an octave split it into 64 equal steps,
// each under 1/64 of its lower edge wide, so the step's middle is within 1/128 of any value in it.
constexpr int kStepBits = 6;
constexpr int kShift = 52 - kStepBits;
constexpr int kExponentBias = 1023, kOctaves = 20;  // 2^-20 to 2^20 in steps, the rest in two buckets
constexpr double kLowest = 0x1p-20, kHighest = 0x1p20;
constexpr std::uint64_t kFirst = std::uint64_t{kExponentBias - kOctaves} << kStepBits;
constexpr std::uint64_t kEnd = std::uint64_t{kExponentBias + kOctaves} << kStepBits;

std::uint64_t stepOf(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits >> kShift;
}

double edge(std::uint64_t step) {
    const std::uint64_t bits = step << kShift;
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}  // namespace

LogHistogram::LogHistogram() : buckets_(kEnd - kFirst + 2) {}

void LogHistogram::add(double value) {
    std::size_t bucket = 0;
    if (value >= kHighest)
        bucket = buckets_.size() - 1;
    else if (value >= kLowest)
        bucket = static_cast<std::size_t>(stepOf(value) - kFirst) + 1;
    ++buckets_[bucket];
    min_ = count_ ? std::min(min_, value) : value;
    max_ = count_ ? std::max(max_, value) : value;
    sum_ += value;
    ++count_;
}

double LogHistogram::percentile(double share) const {
    if (count_ == 0) return 0;
    const auto rank = static_cast<std::uint64_t>(std::clamp(share, 0.0, 1.0) * static_cast<double>(count_ - 1) + 0.5);
    std::uint64_t below = 0;
    std::size_t bucket = 0;
    while (below + buckets_[bucket] <= rank) below += buckets_[bucket++];
    if (bucket == 0) return min_;
    if (bucket == buckets_.size() - 1) return max_;
    const std::uint64_t step = kFirst + bucket - 1;
    return std::clamp((edge(step) + edge(step + 1)) / 2, min_, max_);
}

}  // namespace frontend

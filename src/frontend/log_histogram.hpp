#pragma once
// Counts of values in buckets a 64th of an octave wide, so that a percentile read back lies within
// 1 % of the exact one while the memory stays the same however many values come. The largest
// value, the smallest and the sum are kept exactly.
//
//   LogHistogram frames;
//   frames.add(16.7);                 // each value, >= 0
//   frames.percentile(0.99);          // nearest rank, within 1 %
//   frames.max();                     // exact

#include <cstdint>
#include <vector>

namespace frontend {

class LogHistogram {
public:
    LogHistogram();

    void add(double value);
    // The value at the nearest rank to `share` (0 to 1) of the values in order: within 1 % of it
    // from 2^-20 to 2^20, less than 2^-20 off below, the largest value above; 0 when there are none.
    double percentile(double share) const;
    double max() const { return count_ ? max_ : 0; }
    double mean() const { return count_ ? sum_ / static_cast<double>(count_) : 0; }
    std::uint64_t count() const { return count_; }

private:
    std::vector<std::uint64_t> buckets_;  // below the range (0 too), 2^-20 to 2^20 in steps, above it
    std::uint64_t count_ = 0;
    double sum_ = 0, min_ = 0, max_ = 0;
};

}  // namespace frontend

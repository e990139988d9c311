#pragma once
// Every tween, ordered by object creation and then by request: the order they advance in. Each
// record has its motion and its clock at the same index, the two a frame reads and writes; the
// record is brought up to date from them only when it is reported. Insert, erase and compaction
// are the only ways in or out, so the three stay in step.

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/tween.hpp"

namespace engine {

class TweenStore {
public:
    std::size_t size() const { return records_.size(); }

    // After the object's own tweens, which were all requested before this one.
    void insert(Tween record, const TweenMotion& motion);
    Tween erase(std::size_t index);  // handing back its record
    void eraseObject(std::uint32_t object);
    // Marks that some tween has ended without a completion to call, or was dropped: compact()
    // then takes them out.
    void markSweep() { sweep_ = true; }
    void compact();

    // The indices of one object's tweens, and of one of them (size() when it is gone).
    std::pair<std::size_t, std::size_t> range(std::uint32_t object) const;
    std::size_t find(std::uint32_t object, std::uint64_t serial) const;
    // One object's records, brought up to date.
    std::span<const Tween> report(std::uint32_t object) const;

    const Tween& record(std::size_t index) const { return records_[index]; }
    TweenMotion& motion(std::size_t index) { return motions_[index]; }
    double& clock(std::size_t index) { return clocks_[index]; }
    // For a run over many tweens in a row.
    TweenMotion* motions() { return motions_.data(); }
    double* clocks() { return clocks_.data(); }

private:
    mutable std::vector<Tween> records_;
    std::vector<TweenMotion> motions_;
    std::vector<double> clocks_;
    bool sweep_ = false;
};

}  // namespace engine

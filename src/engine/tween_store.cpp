/*
 * Keeps records, motions and clocks as three parallel vectors sorted by object id, so that an
 * index means the same tween in each. Lookups binary-search the records for an object's range.
 * Frame state lives in the motions and clocks, and report copies it back into the records. Removal
 * is either immediate, through the erase methods, or deferred to compact after markSweep.
 */
#include "engine/tween_store.hpp"

#include <algorithm>

namespace engine {
namespace {

struct ByObject {
    // Both argument orders are needed, because equal_range compares record with id and id with
    // record.
    bool operator()(const Tween& t, std::uint32_t id) const { return t.objectId < id; }
    bool operator()(std::uint32_t id, const Tween& t) const { return id < t.objectId; }
};

void bringUpToDate(const TweenMotion& motion, double clock, Tween& t) {
    t.clock = clock;
    t.passLength = motion.passLength;
    t.from = motion.from;
    t.to = motion.to;
    t.started = motion.state & TweenMotion::kStarted;
    t.paused = motion.state & TweenMotion::kPaused;
    t.finished = motion.state & TweenMotion::kFinished;
    t.dropped = motion.state & TweenMotion::kDropped;
}

// Reads the motion's state, since the record's own flags may be out of date. A finished tween with
// a completion stays, so that its method can still be called.
bool gone(const TweenMotion& motion, const Tween& record) {
    return (motion.state & TweenMotion::kDropped) ||
           ((motion.state & TweenMotion::kFinished) && record.request.completion.empty());
}

}  // namespace

void TweenStore::insert(Tween record, const TweenMotion& motion) {
    const auto at = std::upper_bound(records_.begin(), records_.end(), record.objectId, ByObject{});
    // Taken as a number because the other two vectors need the same position; the records go last,
    // which keeps the iterator valid until its use.
    const auto index = at - records_.begin();
    motions_.insert(motions_.begin() + index, motion);
    clocks_.insert(clocks_.begin() + index, 0.0);
    records_.insert(at, std::move(record));
}

Tween TweenStore::erase(std::size_t index) {
    const auto at = static_cast<std::ptrdiff_t>(index);
    Tween record = std::move(records_[index]);
    records_.erase(records_.begin() + at);
    motions_.erase(motions_.begin() + at);
    clocks_.erase(clocks_.begin() + at);
    return record;
}

void TweenStore::eraseObject(std::uint32_t object) {
    const auto [first, last] = range(object);
    const auto from = static_cast<std::ptrdiff_t>(first), to = static_cast<std::ptrdiff_t>(last);
    records_.erase(records_.begin() + from, records_.begin() + to);
    motions_.erase(motions_.begin() + from, motions_.begin() + to);
    clocks_.erase(clocks_.begin() + from, clocks_.begin() + to);
}

void TweenStore::compact() {
    if (!sweep_) return;
    sweep_ = false;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < records_.size(); ++i) {
        if (gone(motions_[i], records_[i])) continue;
        // Survivors slide down in order, which keeps the sorting intact. If only index 1 of four
        // is gone, 2 moves to 1 and 3 to 2, leaving kept at 3. The test avoids moving a record
        // onto itself.
        if (kept != i) {
            motions_[kept] = motions_[i];
            clocks_[kept] = clocks_[i];
            records_[kept] = std::move(records_[i]);
        }
        ++kept;
    }
    motions_.resize(kept);
    clocks_.resize(kept);
    records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(kept), records_.end());
}

std::pair<std::size_t, std::size_t> TweenStore::range(std::uint32_t object) const {
    const auto [first, last] = std::equal_range(records_.begin(), records_.end(), object, ByObject{});
    return {static_cast<std::size_t>(first - records_.begin()), static_cast<std::size_t>(last - records_.begin())};
}

std::size_t TweenStore::find(std::uint32_t object, std::uint64_t serial) const {
    // Serials are compared one by one within the object's range; an unknown object has an empty
    // range and falls through to size().
    for (auto [i, last] = range(object); i < last; ++i)
        if (records_[i].serial == serial) return i;
    return records_.size();
}

std::span<const Tween> TweenStore::report(std::uint32_t object) const {
    const auto [first, last] = range(object);
    for (std::size_t i = first; i < last; ++i) bringUpToDate(motions_[i], clocks_[i], records_[i]);
    // The span views the store's own records, so inserting or removing tweens invalidates it.
    return {records_.data() + first, last - first};
}

}  // namespace engine

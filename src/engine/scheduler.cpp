/*
 * Keeps pending calls and routines in two vectors that are searched linearly. Asking what is due
 * changes nothing and returns serials or handles, so the caller can look each one up again through
 * takeCall or routine after earlier ones have changed the vectors. Coroutine frames are destroyed
 * in forget and endRoutines, but not in dropRoutine.
 */
#include "engine/scheduler.hpp"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// Slack for rounding in summed times: a call due at 0.30000000000000004 still counts as due when
// now is 0.3.
constexpr double kEpsilon = 1e-9;

}  // namespace

std::vector<std::uint64_t> Scheduler::dueCalls(double now, std::uint64_t frame) const {
    std::vector<std::pair<double, std::uint64_t>> due;
    for (const Call& c : calls_)
        if (c.frame < frame && c.due <= now + kEpsilon) due.emplace_back(c.due, c.serial);
    std::sort(due.begin(), due.end());
    std::vector<std::uint64_t> serials;
    serials.reserve(due.size());
    for (const auto& [at, serial] : due) serials.push_back(serial);
    return serials;
}

std::optional<Scheduler::DueCall> Scheduler::takeCall(std::uint64_t serial, double now) {
    auto it = std::find_if(calls_.begin(), calls_.end(), [serial](const Call& c) { return c.serial == serial; });
    if (it == calls_.end()) return std::nullopt;
    DueCall due{it->owner, it->method, it->interval > 0};
    if (!due.repeating) {
        calls_.erase(it);
        return due;
    }
    // A long frame may owe several repeats; each runs once per frame at most.
    it->due += it->interval;
    // Repeats keep their own rhythm unless the next one is already due, and then they restart from
    // now. With interval 1 and due 5, now 5.2 gives 6, but now 7.5 gives 8.5.
    if (it->due <= now + kEpsilon) it->due = now + it->interval;
    return due;
}

// The reference points into the vector, so it holds only until a routine is next added or removed.
Scheduler::RoutineSlot& Scheduler::addRoutine(RoutineSlot slot) {
    routines_.push_back(std::move(slot));
    return routines_.back();
}

void Scheduler::wake(Routine::Handle handle, double at, std::uint64_t frame) {
    for (RoutineSlot& slot : routines_)
        if (slot.handle == handle) {
            slot.wakeAt = at;
            slot.frame = frame;
            slot.waiting = true;
        }
}

std::vector<Routine::Handle> Scheduler::dueRoutines(double now, std::uint64_t frame) const {
    std::vector<Routine::Handle> due;
    for (const RoutineSlot& slot : routines_)
        if (slot.waiting && slot.frame < frame && slot.wakeAt <= now + kEpsilon) due.push_back(slot.handle);
    return due;
}

Scheduler::RoutineSlot* Scheduler::routine(Routine::Handle handle) {
    auto it =
        std::find_if(routines_.begin(), routines_.end(), [handle](const RoutineSlot& s) { return s.handle == handle; });
    return it == routines_.end() ? nullptr : &*it;
}

void Scheduler::dropRoutine(Routine::Handle handle) {
    std::erase_if(routines_, [handle](const RoutineSlot& s) { return s.handle == handle; });
}

void Scheduler::forget(BehaviourId owner) {
    std::erase_if(calls_, [owner](const Call& c) { return c.owner == owner; });
    std::erase_if(routines_, [owner](RoutineSlot& r) {
        if (r.owner != owner) return false;
        r.handle.destroy();  // also cancels its wake-up: the slot goes with it
        return true;
    });
}

void Scheduler::endRoutines() {
    for (auto& slot : routines_) slot.handle.destroy();
    // Emptied so that a second call, such as the destructor's, finds no destroyed handles.
    routines_.clear();
}

}  // namespace engine

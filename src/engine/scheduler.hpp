#pragma once
// Delayed calls, repeating calls and timed routines, each owned by a behaviour. None is due on
// the frame it was scheduled in. The engine takes out what is due one at a time and runs it, so
// that what runs may schedule, cancel or end others in between.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/routine.hpp"

namespace engine {

using BehaviourId = std::uint64_t;

class Scheduler {
public:
    struct Call {
        BehaviourId owner;
        std::string method;
        double due;
        double interval;  // 0 for a single call
        std::uint64_t frame;
        std::uint64_t serial;
    };
    struct RoutineSlot {
        BehaviourId owner;
        Routine::Handle handle;
        double wakeAt;
        std::uint64_t frame;
        bool waiting;
        // "Type.method (routine)" of the call that started it; on the heap, so that it stays put
        // while the routine runs and starts others
        std::unique_ptr<const std::string> label;
    };
    // A call taken out to run now.
    struct DueCall {
        BehaviourId owner;
        std::string method;
        bool repeating;
    };

    Scheduler() = default;
    ~Scheduler() { endRoutines(); }
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    void addCall(Call call) { calls_.push_back(std::move(call)); }
    // The serials of the calls due at `now` and scheduled before `frame`: earliest due time
    // first, ties in the order they were scheduled.
    std::vector<std::uint64_t> dueCalls(double now, std::uint64_t frame) const;
    // Takes the call out to run now: a single call leaves, a repeating one comes due again.
    // Nothing when it has gone meanwhile.
    std::optional<DueCall> takeCall(std::uint64_t serial, double now);

    RoutineSlot& addRoutine(RoutineSlot slot);
    void wake(Routine::Handle handle, double at, std::uint64_t frame);
    // The routines whose wait has ended by `now`, begun before `frame`, in the order they were started.
    std::vector<Routine::Handle> dueRoutines(double now, std::uint64_t frame) const;
    RoutineSlot* routine(Routine::Handle handle);
    void dropRoutine(Routine::Handle handle);  // the routine has ended; its frame is the caller's
    std::size_t routineCount() const { return routines_.size(); }

    // Everything the behaviour owns goes: its calls, and its routines, frames and all.
    void forget(BehaviourId owner);
    void endRoutines();

private:
    std::vector<Call> calls_;
    std::vector<RoutineSlot> routines_;
};

}  // namespace engine

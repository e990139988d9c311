// Delayed calls, repeating calls and timed routines. Each belongs to a behaviour and goes with it
// at the end of the frame it is removed in, running until then; none fires on the frame it was
// scheduled.

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/step_abort.hpp"

namespace engine {
namespace {

constexpr double kEpsilon = 1e-9;

}  // namespace

void Wait::await_suspend(Routine::Handle h) const noexcept { h.promise().engine->scheduleWake(h, seconds); }

void adoptRoutine(Behaviour& owner, Routine routine) { owner.engine().startRoutine(owner, std::move(routine)); }

void Engine::invokeLater(Behaviour& owner, std::string_view method, double seconds) {
    calls_.push_back({owner.id(), std::string(method), now_ + seconds, 0, frame_, ++serial_});
}

void Engine::invokeRepeating(Behaviour& owner, std::string_view method, double first, double interval) {
    calls_.push_back({owner.id(), std::string(method), now_ + first, std::max(interval, 1e-6), frame_, ++serial_});
}

void Engine::runDueCalls() {
    std::vector<std::uint64_t> due;
    for (const Call& c : calls_)
        if (c.frame < frame_ && c.due <= now_ + kEpsilon) due.push_back(c.serial);
    std::sort(due.begin(), due.end(), [this](std::uint64_t a, std::uint64_t b) {
        auto at = [this](std::uint64_t s) { return std::find_if(calls_.begin(), calls_.end(), [s](const Call& c) { return c.serial == s; })->due; };
        const double da = at(a), db = at(b);
        return da != db ? da < db : a < b;
    });
    for (std::uint64_t serial : due) {
        auto it = std::find_if(calls_.begin(), calls_.end(), [serial](const Call& c) { return c.serial == serial; });
        if (it == calls_.end()) continue;
        const BehaviourId owner = it->owner;
        const std::string method = it->method;
        const bool repeating = it->interval > 0;
        if (repeating) {
            // A long frame may owe several repeats; each runs once per frame at most.
            it->due += it->interval;
            if (it->due <= now_ + kEpsilon) it->due = now_ + it->interval;
        } else {
            calls_.erase(it);
        }
        if (Behaviour* b = behaviourById(owner))
            call(*b, method, repeating ? CallCause::Repeating : CallCause::Delayed);
    }
}

void Engine::startRoutine(Behaviour& owner, Routine routine) {
    Routine::Handle handle = routine.release();
    handle.promise().engine = this;
    routines_.push_back({owner.id(), handle, 0, frame_, false,
                         std::make_unique<const std::string>(std::string(step_.what ? step_.what : "a step") + " (routine)")});
    resume(routines_.back());
}

void Engine::scheduleWake(Routine::Handle handle, double seconds) {
    for (RoutineSlot& slot : routines_)
        if (slot.handle == handle) {
            slot.wakeAt = now_ + seconds;
            slot.frame = frame_;
            slot.waiting = true;
        }
}

void Engine::resume(RoutineSlot& slot) {
    Routine::Handle handle = slot.handle;
    slot.waiting = false;
    const Behaviour* owner = behaviourById(slot.owner);
    const StepPlace outer = step_;
    step_ = {slot.label->c_str(), owner ? owner->object().id() : 0};
    handle.resume();  // may start further routines: `slot` is not used after this
    if (!handle.done()) {
        step_ = outer;
        return;
    }
    if (handle.promise().failure) {
        try {
            std::rethrow_exception(handle.promise().failure);
        } catch (const StepAbort& abort) {
            trace_.event("abort", {{"step", "routine"}, {"why", abort.what()}});
            debug_.report(std::string("routine ended: ") + abort.what());
            fault(abort.what());
        }
    }
    step_ = outer;
    std::erase_if(routines_, [handle](const RoutineSlot& s) { return s.handle == handle; });
    handle.destroy();
}

void Engine::runDueRoutines() {
    std::vector<Routine::Handle> due;
    for (const RoutineSlot& slot : routines_)
        if (slot.waiting && slot.frame < frame_ && slot.wakeAt <= now_ + kEpsilon) due.push_back(slot.handle);
    for (Routine::Handle handle : due) {
        auto it = std::find_if(routines_.begin(), routines_.end(), [handle](const RoutineSlot& s) { return s.handle == handle; });
        if (it != routines_.end()) resume(*it);
    }
}

}  // namespace engine

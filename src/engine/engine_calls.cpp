// Delayed calls, repeating calls and timed routines. Each belongs to a behaviour and goes with it
// at the end of the frame it is removed in, running until then; none fires on the frame it was
// scheduled.

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/step_abort.hpp"

namespace engine {

void Wait::await_suspend(Routine::Handle h) const noexcept { h.promise().engine->scheduleWake(h, seconds); }

void adoptRoutine(Behaviour& owner, Routine routine) { owner.engine().startRoutine(owner, std::move(routine)); }

void Engine::invokeLater(Behaviour& owner, std::string_view method, double seconds) {
    scheduler_.addCall({owner.id(), std::string(method), now_ + seconds, 0, frame_, ++serial_});
}

void Engine::invokeRepeating(Behaviour& owner, std::string_view method, double first, double interval) {
    // An interval of zero or less becomes a microsecond, so a repeating call keeps a positive
    // interval, unlike the 0 that invokeLater stores.
    scheduler_.addCall({owner.id(), std::string(method), now_ + first, std::max(interval, 1e-6), frame_, ++serial_});
}

void Engine::runDueCalls() {
    // Serials, not the calls themselves: a method called here may add or cancel calls, so each is
    // taken afresh and skipped if it is gone.
    for (std::uint64_t serial : scheduler_.dueCalls(now_, frame_)) {
        const auto due = scheduler_.takeCall(serial, now_);
        if (!due) continue;
        if (Behaviour* b = behaviourById(due->owner))
            call(*b, due->method, due->repeating ? CallCause::Repeating : CallCause::Delayed);
    }
}

void Engine::startRoutine(Behaviour& owner, Routine routine) {
    Routine::Handle handle = routine.release();
    // Must be set before the first resume, because a Wait inside the routine reaches the engine
    // through its promise.
    handle.promise().engine = this;
    resume(scheduler_.addRoutine(
        {owner.id(), handle, 0, frame_, false,
         std::make_unique<const std::string>(std::string(step_.what ? step_.what : "a step") + " (routine)")}));
}

void Engine::scheduleWake(Routine::Handle handle, double seconds) { scheduler_.wake(handle, now_ + seconds, frame_); }

void Engine::resume(Scheduler::RoutineSlot& slot) {
    Routine::Handle handle = slot.handle;
    slot.waiting = false;
    const Behaviour* owner = behaviourById(slot.owner);
    const StepPlace outer = step_;
    // step_ points into the slot's label, whose string sits on the heap and so keeps its address
    // if the slots move.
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
    // Restored before the drop, which may free the label step_ points to; the frame is destroyed
    // last, once the scheduler has let go of its handle.
    step_ = outer;
    scheduler_.dropRoutine(handle);
    handle.destroy();
}

void Engine::runDueRoutines() {
    // Looked up again by handle, since a routine resumed earlier in this pass may have caused this
    // one to be dropped.
    for (Routine::Handle handle : scheduler_.dueRoutines(now_, frame_))
        if (Scheduler::RoutineSlot* slot = scheduler_.routine(handle)) resume(*slot);
}

}  // namespace engine

#pragma once
// Timed routines as coroutines: a step that reads like its script.
//
//   Routine Station::closing() { co_await wait(0.1); celebrations(); co_await wait(2.5); next(); }
//
// A routine is started by the engine (Behaviour::startRoutine), which owns it from then on and
// resumes it on the first frame after each wait ends. It ends with its behaviour.

#include <exception>
#include <utility>

#include "engine/coroutine.hpp"

namespace engine {

class Engine;

class [[nodiscard]] Routine {
public:
    struct promise_type {
        Engine* engine = nullptr;
        double wakeAt = 0;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// co_await Wait{seconds}: resume on the first frame at or after now + seconds.
struct Wait {
    double seconds;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace engine

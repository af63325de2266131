#pragma once

#include "engine/tasks/RoutineWait.h"

#include <coroutine>
#include <exception>

namespace Engine {

class RoutinePromise;

// A step-wise routine written as a C++20 coroutine. Its body runs up to each `co_await`
// of NextFrame, WaitForSeconds or WaitUntil; the frame loop resumes it when that wait is
// over. A Routine owns its coroutine until a scheduler takes it.
//
//     Engine::Routine Tick()
//     {
//         while (true) {
//             co_await Engine::WaitForSeconds(1.0F);
//             ++elapsed;
//         }
//     }
class Routine {
public:
    using promise_type = RoutinePromise;
    using Handle = std::coroutine_handle<RoutinePromise>;

    Routine() = default;
    explicit Routine(Handle h)
        : handle(h)
    {
    }
    Routine(Routine&& other) noexcept
        : handle(other.Release())
    {
    }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    [[nodiscard]] bool IsValid() const { return static_cast<bool>(handle); }
    // Hands the coroutine over; this Routine is empty afterwards.
    [[nodiscard]] Handle Release()
    {
        Handle h = handle;
        handle = {};
        return h;
    }

private:
    Handle handle;
};

class RoutinePromise {
public:
    Routine get_return_object() { return Routine(Routine::Handle::from_promise(*this)); }
    // Lazy: nothing of the body runs until a scheduler resumes it.
    std::suspend_always initial_suspend() noexcept { return {}; }
    // Kept suspended at the end so that the scheduler sees it is done and frees it.
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() { }
    void unhandled_exception() { error = std::current_exception(); }

    RoutineWait wait;
    std::exception_ptr error;
};

} // namespace Engine

#pragma once

#include "engine/tasks/RoutineWait.h"

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Engine {

class RoutinePromise;
class Routine;

// A callable that makes a routine when called, such as a lambda coroutine with captures.
template <typename F>
concept RoutineFactory
    = std::invocable<std::decay_t<F>&> && std::same_as<std::invoke_result_t<std::decay_t<F>&>, Routine>;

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
//
// A lambda coroutine reads its captures through the lambda object, which a call like
// `StartRoutine([this, name] () -> Routine { ... }())` destroys at the end of the statement
// while the routine goes on. Hand over the lambda itself instead (`StartRoutine([this,
// name] () -> Routine { ... })`, or Routine::From): the routine then keeps it alive.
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

    // Calls `factory` on a copy that lives as long as the routine it makes.
    template <RoutineFactory F>
    [[nodiscard]] static Routine From(F&& factory);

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
    // The callable that made the routine, when its body reads from it. The promise goes
    // after the body's locals when the coroutine is destroyed, so they may still use it.
    std::unique_ptr<void, void (*)(void*)> maker { nullptr, [](void*) { } };
};

template <RoutineFactory F>
Routine Routine::From(F&& factory)
{
    using Maker = std::decay_t<F>;
    auto* kept = new Maker(std::forward<F>(factory));
    std::unique_ptr<void, void (*)(void*)> owner { kept, [](void* p) { delete static_cast<Maker*>(p); } };
    Routine routine = std::invoke(*kept);
    if (routine.handle)
        routine.handle.promise().maker = std::move(owner);
    return routine;
}

} // namespace Engine

#pragma once

#include "base/Event.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineScheduler.h"
#include "engine/tasks/TaskFinishedEventArgs.h"
#include "engine/tasks/TaskState.h"

#include <memory>
#include <utility>

namespace Engine {

// The cooperative task runner's task: wraps one routine and runs it on the frame loop.
//
// The first step comes one frame after Start; afterwards one step per frame, or after the
// wait the routine asks for. Pause holds it between steps; Stop ends it on the next frame
// without running more of it. Finished is raised once, on the frame the routine ends or
// after a Stop, carrying whether it was stopped by hand. A task runs its routine once:
// Start after it has finished does nothing (make a new Task). Destroying a Task cancels its
// routine without a notification, so a routine never outlives the object that owns it.
// Work that must finish whoever started it (a save, a report) goes to Task::Run instead.
class Task {
public:
    // On the current engine world's scheduler.
    explicit Task(Routine routine, bool autoStart = true);
    Task(RoutineScheduler& scheduler, Routine routine, bool autoStart = true);
    // From a callable that makes the routine (a lambda coroutine with captures), which is
    // kept as long as the routine runs.
    template <RoutineFactory F>
    explicit Task(F&& factory, bool autoStart = true)
        : Task(Routine::From(std::forward<F>(factory)), autoStart)
    {
    }
    Task(Task&& other) noexcept;
    Task& operator=(Task&& other) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

    // True from Start until the task ends or is stopped; still true while paused.
    [[nodiscard]] bool Running() const { return state->running; }
    [[nodiscard]] bool Paused() const { return state->paused; }

    void Start();
    void Stop();
    void Pause() { state->paused = true; }
    void Unpause() { state->paused = false; }

    Base::Event<TaskFinishedEventArgs>& Finished() { return state->finishedEvent; }

    // A task the current engine world owns: it starts like any task (first step on the next
    // frame) and runs to its end with nobody keeping it; the world's end frees it. What
    // its routine refers to must live as long, so a screen's own work belongs in its
    // component's routines instead. Throws InvalidOperationException without a world.
    static void Run(Routine routine);
    template <RoutineFactory F>
    static void Run(F&& factory)
    {
        Run(Routine::From(std::forward<F>(factory)));
    }

private:
    void Cancel();

    std::shared_ptr<TaskState> state;
};

} // namespace Engine

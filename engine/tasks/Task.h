#pragma once

#include "base/Event.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineScheduler.h"
#include "engine/tasks/TaskFinishedEventArgs.h"
#include "engine/tasks/TaskState.h"

#include <memory>

namespace Engine {

// The cooperative task runner's task: wraps one routine and runs it on the frame loop.
//
// The first step comes one frame after Start; afterwards one step per frame, or after the
// wait the routine asks for. Pause holds it between steps; Stop ends it on the next frame
// without running more of it. Finished is raised once, on the frame the routine ends or
// after a Stop, carrying whether it was stopped by hand. A task runs its routine once:
// Start after it has finished does nothing (make a new Task). Destroying a Task cancels its
// routine without a notification, so a routine never outlives the object that owns it.
class Task {
public:
    // On the current engine world's scheduler.
    explicit Task(Routine routine, bool autoStart = true);
    Task(RoutineScheduler& scheduler, Routine routine, bool autoStart = true);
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

private:
    void Cancel();

    std::shared_ptr<TaskState> state;
};

} // namespace Engine

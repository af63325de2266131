#pragma once

#include "base/Event.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineId.h"
#include "engine/tasks/TaskFinishedEventArgs.h"

#include <cstdint>

namespace Engine {

class RoutineScheduler;

// What a Task and the scheduler running it share. The scheduler may outlive the Task and
// the Task the scheduler; each tells the other when it goes.
struct TaskState {
    RoutineScheduler* scheduler = nullptr;
    const void* sender = nullptr; // the Task, for the finished notification
    Routine routine;              // until started
    RoutineId id = 0;             // while started and not finished
    bool running = false;
    bool paused = false;
    bool stopRequested = false;
    bool finished = false;
    std::int64_t startFrame = 0;
    std::int64_t stopFrame = 0;
    Base::Event<TaskFinishedEventArgs> finishedEvent;
};

} // namespace Engine

/*
 * Ties a routine to a scheduler through a TaskState both sides share. Construction fills and
 * registers the state, Start passes it to the scheduler, and Stop only marks it, leaving the
 * scheduler to end the routine. Cancel ends it directly and serves destruction and move
 * assignment.
 */
#include "engine/tasks/Task.h"

#include "base/Exceptions.h"

#include <utility>

namespace Engine {

namespace {

RoutineScheduler& CurrentScheduler()
{
    RoutineScheduler* scheduler = RoutineScheduler::Current();
    if (scheduler == nullptr)
        throw Base::InvalidOperationException("A task needs an engine world to run in");
    return *scheduler;
}

} // namespace

Task::Task(Routine routine, bool autoStart)
    : Task(CurrentScheduler(), std::move(routine), autoStart)
{
}

Task::Task(RoutineScheduler& scheduler, Routine routine, bool autoStart)
    : state(std::make_shared<TaskState>())
{
    state->scheduler = &scheduler;
    state->sender = this;
    state->routine = std::move(routine);
    scheduler.Register(state);
    if (autoStart)
        Start();
}

Task::Task(Task&& other) noexcept
    : state(std::move(other.state))
{
    // Running, Paused and Finished read the state unchecked, so the moved-from task gets a new
    // one; with no scheduler in it, its Start and Stop do nothing.
    other.state = std::make_shared<TaskState>();
    other.state->finished = true;
    state->sender = this;
}

Task& Task::operator=(Task&& other) noexcept
{
    if (this != &other) {
        // Must come before the state is replaced, since the old routine's id is lost with it.
        Cancel();
        state = std::move(other.state);
        other.state = std::make_shared<TaskState>();
        other.state->finished = true;
        state->sender = this;
    }
    return *this;
}

Task::~Task()
{
    Cancel();
}

void Task::Run(Routine routine)
{
    // Looked up before the validity check, so a call without a world throws even for an empty
    // routine.
    RoutineScheduler& scheduler = CurrentScheduler();
    if (!routine.IsValid())
        return;
    // Nobody holds a Task: the scheduler's entry keeps the state until the routine ends.
    auto state = std::make_shared<TaskState>();
    state->scheduler = &scheduler;
    state->routine = std::move(routine);
    state->running = true;
    scheduler.Register(state);
    scheduler.StartTask(state);
}

void Task::Start()
{
    if (state->scheduler == nullptr || state->finished || state->id != 0 || !state->routine.IsValid())
        return;
    state->running = true;
    state->scheduler->StartTask(state);
}

void Task::Stop()
{
    if (state->scheduler == nullptr || state->id == 0 || state->stopRequested)
        return;
    // The id stays set, so Cancel can still end the routine before the scheduler acts on the
    // request.
    state->stopRequested = true;
    state->stopFrame = state->scheduler->Frame();
    state->running = false;
}

void Task::Cancel()
{
    if (state && state->scheduler != nullptr && state->id != 0)
        state->scheduler->Stop(state->id);
}

} // namespace Engine

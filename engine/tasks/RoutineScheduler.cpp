/*
 * Owns started coroutines and resumes each when its wait is over. Start runs the first step at
 * once, while StartTask only queues; Advance then steps whatever is ready, using the clock values
 * held by the scheduler. Every resume goes through Step, which records the running ids so that
 * Kill never destroys a coroutine still on the call stack. Dead entries stay in the list until no
 * pass or step is active, because both work with indices into it.
 */
#include "engine/tasks/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <string>
#include <utility>

namespace Engine {

RoutineScheduler* RoutineScheduler::current = nullptr;

RoutineScheduler::~RoutineScheduler()
{
    for (auto& entry : entries) {
        if (entry.handle)
            entry.handle.destroy();
        if (entry.task) {
            entry.task->scheduler = nullptr;
            entry.task->running = false;
            entry.task->id = 0;
        }
    }
    // Registered tasks that were never started have no entry, so they are reached here; otherwise
    // they would keep a pointer to a destroyed scheduler.
    for (auto& weak : tasks) {
        if (auto task = weak.lock())
            task->scheduler = nullptr;
    }
    if (current == this)
        current = nullptr;
}

void RoutineScheduler::Register(const std::shared_ptr<TaskState>& task)
{
    // Expired references are dropped on each registration, which keeps the list from growing with
    // tasks long gone.
    std::erase_if(tasks, [](const std::weak_ptr<TaskState>& w) { return w.expired(); });
    tasks.push_back(task);
}

RoutineId RoutineScheduler::Start(Routine routine, const void* owner)
{
    if (!routine.IsValid())
        return 0;
    Entry entry;
    entry.id = ++lastId;
    entry.handle = routine.Release();
    entry.owner = owner;
    entry.suspendFrame = clockFrame;
    entries.push_back(std::move(entry));
    // The id is copied before stepping because the step may add entries and move the storage. A
    // routine that ends within its first step yields 0.
    const RoutineId id = entries.back().id;
    Step(entries.size() - 1);
    return IsRunning(id) ? id : 0;
}

void RoutineScheduler::StartTask(const std::shared_ptr<TaskState>& task)
{
    Entry entry;
    entry.id = ++lastId;
    entry.handle = task->routine.Release();
    entry.task = task;
    entry.suspendFrame = clockFrame;
    task->id = entry.id;
    // Advance passes over the task until the clock's frame is greater than this one.
    task->startFrame = clockFrame;
    entries.push_back(std::move(entry));
}

void RoutineScheduler::Stop(RoutineId id)
{
    if (Entry* entry = FindEntry(id))
        Kill(*entry);
    CompactIfIdle();
}

void RoutineScheduler::StopOwner(const void* owner)
{
    // Without this check, null would match every routine stored with a null owner.
    if (owner == nullptr)
        return;
    for (auto& entry : entries) {
        if (entry.alive && entry.owner == owner)
            Kill(entry);
    }
    CompactIfIdle();
}

bool RoutineScheduler::IsRunning(RoutineId id) const
{
    return FindEntry(id) != nullptr;
}

std::size_t RoutineScheduler::Count() const
{
    return static_cast<std::size_t>(std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return e.alive; }));
}

void RoutineScheduler::Advance()
{
    // Routines added during the pass (by a step, or by a task started in one) wait for a
    // later frame: the pass ends at the entry that was last when it began.
    const std::size_t count = entries.size();
    ++passes;
    for (std::size_t index = 0; index < count; ++index) {
        Entry& entry = entries[index];
        if (!entry.alive)
            continue;
        if (const auto& task = entry.task) {
            if (clockFrame <= task->startFrame)
                continue;
            if (task->stopRequested) {
                // A stop requested on frame 10 finishes the task in a pass of frame 11 or later;
                // until then it is not stepped.
                if (clockFrame > task->stopFrame)
                    Finish(index, true);
                continue;
            }
            if (task->paused)
                continue;
        }
        if (IsReady(entry))
            Step(index);
    }
    --passes;
    CompactIfIdle();
}

double RoutineScheduler::NextWake() const
{
    double earliest = std::numeric_limits<double>::infinity();
    for (const Entry& entry : entries) {
        // A paused task goes on only when something unpauses it, which is itself a frame.
        if (!entry.alive || (entry.task && entry.task->paused))
            continue;
        const bool timed = entry.handle && entry.handle.promise().wait.kind == RoutineWait::Kind::Seconds;
        // Anything but a timed wait must be looked at on the next frame, so it counts as due now.
        earliest = std::min(earliest, timed ? entry.deadline : clockNow);
    }
    return earliest;
}

bool RoutineScheduler::IsReady(const Entry& entry) const
{
    const RoutineWait& wait = entry.handle.promise().wait;
    if (wait.kind == RoutineWait::Kind::None)
        return true;
    // A routine that suspended on this frame is not resumed on it, even if its time or condition
    // is already met.
    if (clockFrame <= entry.suspendFrame)
        return false;
    switch (wait.kind) {
    case RoutineWait::Kind::None:
    case RoutineWait::Kind::Frame:
        return true;
    case RoutineWait::Kind::Seconds:
        return clockNow + RoutineWait::Tolerance >= entry.deadline;
    case RoutineWait::Kind::Until:
        return wait.check(wait.predicate);
    }
    return true;
}

void RoutineScheduler::Step(std::size_t index)
{
    // Handle and id are copied because `entries` may be reallocated while the coroutine runs.
    const Routine::Handle handle = entries[index].handle;
    const RoutineId id = entries[index].id;
    executing.push_back(id);
    handle.resume();
    executing.pop_back();

    // The step may have added entries (moving them) or stopped this very routine.
    Entry& entry = entries[index];
    // Kill left the coroutine alone while it was executing, so it is freed here, after resume has
    // returned.
    if (!entry.alive) {
        if (entry.handle) {
            entry.handle.destroy();
            entry.handle = {};
        }
        return;
    }
    if (handle.done()) {
        // The error lives in the promise, so it must be read before Finish destroys the coroutine.
        if (std::exception_ptr error = handle.promise().error) {
            std::string message = "A routine failed and was ended: ";
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                message += e.what();
            } catch (...) {
                message += "unknown error";
            }
            if (errorHandler)
                errorHandler(message);
        }
        Finish(index, false);
        return;
    }
    RoutineWait& wait = handle.promise().wait;
    entry.suspendFrame = clockFrame;
    // Counted from the clock at suspension: at 10.0 a wait of 1.5 seconds gives 11.5. IsReady uses
    // it only for timed waits.
    entry.deadline = clockNow + wait.seconds;
}

void RoutineScheduler::Finish(std::size_t index, bool manual)
{
    std::shared_ptr<TaskState> task = entries[index].task;
    // Killing comes first, so handlers already see the task as not running. Stop and StopOwner
    // call Kill directly and therefore raise no finished event.
    Kill(entries[index]);
    if (task) {
        task->finished = true;
        // The handlers may delete the Task or start others; the state stays alive here.
        task->finishedEvent.Raise(task->sender, TaskFinishedEventArgs(manual));
    }
}

void RoutineScheduler::Kill(Entry& entry)
{
    entry.alive = false;
    if (entry.task) {
        entry.task->running = false;
        entry.task->id = 0;
    }
    // NOTE: a routine stopped from inside its own step (or a step it started) is still
    // executing; Step frees it when it returns.
    const bool isExecuting = std::find(executing.begin(), executing.end(), entry.id) != executing.end();
    if (!isExecuting && entry.handle) {
        entry.handle.destroy();
        entry.handle = {};
    }
}

void RoutineScheduler::CompactIfIdle()
{
    // Erasing shifts later entries, which would make the indices held by Advance and Step point at
    // other routines.
    if (passes == 0 && executing.empty())
        std::erase_if(entries, [](const Entry& e) { return !e.alive; });
}

RoutineScheduler::Entry* RoutineScheduler::FindEntry(RoutineId id)
{
    if (id == 0)
        return nullptr;
    for (auto& entry : entries) {
        if (entry.id == id && entry.alive)
            return &entry;
    }
    return nullptr;
}

const RoutineScheduler::Entry* RoutineScheduler::FindEntry(RoutineId id) const
{
    return const_cast<RoutineScheduler*>(this)->FindEntry(id);
}

} // namespace Engine

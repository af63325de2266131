#pragma once

#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineId.h"
#include "engine/tasks/TaskState.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

// Runs routines on the frame loop: each pass (once per frame) resumes every routine whose
// wait is over by one step. Routines started during a pass wait for a later frame. Nothing
// here knows scene objects: an owner is an opaque key, so that all routines of a component
// can be stopped together when it goes away.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    // Frees every routine; tasks still running are left finished without notification.
    ~RoutineScheduler();

    // The scheduler of the current engine world, for tasks made without naming one.
    static RoutineScheduler* Current() { return current; }
    static void SetCurrent(RoutineScheduler* scheduler) { current = scheduler; }

    // The clock the waits are measured on: scaled seconds and the frame number.
    void SetClock(double now, std::int64_t frame)
    {
        clockNow = now;
        clockFrame = frame;
    }
    [[nodiscard]] double Now() const { return clockNow; }
    [[nodiscard]] std::int64_t Frame() const { return clockFrame; }

    // Runs the routine's first step at once (inside this call); it goes on in later passes.
    // Returns 0 when the routine already ended in that step.
    RoutineId Start(Routine routine, const void* owner);
    // Every task made on this scheduler is known to it, so that it can tell them it is gone.
    void Register(const std::shared_ptr<TaskState>& task);
    // The task runner's start: the first step comes in the first pass of a later frame.
    void StartTask(const std::shared_ptr<TaskState>& task);
    // Ends the routine without running more of it; nothing when it is not running. A task
    // cancelled this way raises no notification (its owner is going away).
    void Stop(RoutineId id);
    void StopOwner(const void* owner);
    [[nodiscard]] bool IsRunning(RoutineId id) const;
    [[nodiscard]] std::size_t Count() const;
    // Whether a routine's step is on the stack (its body, or something it called, runs).
    [[nodiscard]] bool InStep() const { return !executing.empty(); }

    // One pass of the frame loop.
    void Advance();
    // The earliest clock time at which a routine may go on: its deadline for a timed wait,
    // Now() for one that looks again on every frame; +infinity when none runs.
    [[nodiscard]] double NextWake() const;

    // Where a routine that throws is reported; the routine ends there.
    void SetErrorHandler(std::function<void(std::string_view)> handler) { errorHandler = std::move(handler); }

private:
    struct Entry {
        RoutineId id = 0;
        Routine::Handle handle;
        const void* owner = nullptr;
        std::shared_ptr<TaskState> task;
        double deadline = 0.0;
        std::int64_t suspendFrame = 0;
        bool alive = true;
    };

    [[nodiscard]] bool IsReady(const Entry& entry) const;
    void Step(std::size_t index);
    void Finish(std::size_t index, bool manual);
    void Kill(Entry& entry);
    void CompactIfIdle();
    Entry* FindEntry(RoutineId id);
    [[nodiscard]] const Entry* FindEntry(RoutineId id) const;

    static RoutineScheduler* current;

    std::vector<Entry> entries;
    std::vector<std::weak_ptr<TaskState>> tasks;
    std::function<void(std::string_view)> errorHandler;
    double clockNow = 0.0;
    std::int64_t clockFrame = 0;
    RoutineId lastId = 0;
    std::vector<RoutineId> executing; // the routines whose steps are on the stack
    int passes = 0;
};

} // namespace Engine

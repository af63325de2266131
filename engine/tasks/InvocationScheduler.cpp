/*
 * Keeps delayed actions in scheduling order and runs the due ones when Advance is called. The
 * owner must set the clock first, because due times and the later-frame rule are both measured
 * against it. Cancelling only marks entries dead; they are erased once no pass is running, so
 * indices stay valid while actions schedule or cancel others.
 */
#include "engine/tasks/InvocationScheduler.h"

#include "engine/tasks/RoutineWait.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Engine {

void InvocationScheduler::Invoke(const void* owner, std::string name, double delaySeconds, std::function<void()> action)
{
    if (!action)
        return;
    // A negative delay counts as zero; the stored frame still holds the action back until a later
    // one.
    entries.push_back(Entry { owner, std::move(name), clockNow + std::max(0.0, delaySeconds), clockFrame, std::move(action), true });
}

bool InvocationScheduler::IsInvoking(const void* owner, std::string_view name) const
{
    return std::any_of(entries.begin(), entries.end(),
        [&](const Entry& e) { return e.alive && e.owner == owner && e.name == name; });
}

bool InvocationScheduler::IsInvoking(const void* owner) const
{
    return std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.alive && e.owner == owner; });
}

void InvocationScheduler::Cancel(const void* owner, std::string_view name)
{
    for (auto& e : entries) {
        if (e.owner == owner && e.name == name)
            e.alive = false;
    }
    CompactIfIdle();
}

void InvocationScheduler::CancelOwner(const void* owner)
{
    for (auto& e : entries) {
        if (e.owner == owner)
            e.alive = false;
    }
    CompactIfIdle();
}

std::size_t InvocationScheduler::Count() const
{
    return static_cast<std::size_t>(std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return e.alive; }));
}

void InvocationScheduler::Advance()
{
    // Entries added by actions lie past this count and wait for another pass.
    const std::size_t count = entries.size();
    ++passes;
    for (std::size_t index = 0; index < count; ++index) {
        Entry& e = entries[index];
        if (!e.alive || e.frame >= clockFrame || clockNow + RoutineWait::Tolerance < e.due)
            continue;
        // Done before it runs, so that the action sees itself as no longer pending and may
        // schedule the same name again; moved out because the action may add entries.
        e.alive = false;
        std::function<void()> action = std::move(e.action);
        // `e` must not be used from here on, since the action may add entries and move the
        // vector's storage.
        action();
    }
    --passes;
    CompactIfIdle();
}

double InvocationScheduler::NextDue() const
{
    double earliest = std::numeric_limits<double>::infinity();
    for (const Entry& e : entries) {
        if (e.alive)
            earliest = std::min(earliest, e.due);
    }
    // The result may lie before the current clock when an entry is overdue.
    return earliest;
}

void InvocationScheduler::CompactIfIdle()
{
    if (passes == 0)
        std::erase_if(entries, [](const Entry& e) { return !e.alive; });
}

} // namespace Engine

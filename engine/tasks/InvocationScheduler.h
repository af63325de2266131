#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Named delayed invocations: "run this action under this name on this owner after a delay",
// which can be looked up and cancelled by name. An invocation scheduled during a frame runs
// on a later frame, even with no delay; those due on the same frame run in the order they
// were scheduled.
class InvocationScheduler {
public:
    void SetClock(double now, std::int64_t frame)
    {
        clockNow = now;
        clockFrame = frame;
    }

    void Invoke(const void* owner, std::string name, double delaySeconds, std::function<void()> action);
    [[nodiscard]] bool IsInvoking(const void* owner, std::string_view name) const;
    [[nodiscard]] bool IsInvoking(const void* owner) const;
    void Cancel(const void* owner, std::string_view name);
    void CancelOwner(const void* owner);
    [[nodiscard]] std::size_t Count() const;

    // One pass of the frame loop: runs every invocation that is due.
    void Advance();
    // The clock time the earliest pending invocation is due; +infinity when none is.
    [[nodiscard]] double NextDue() const;

private:
    struct Entry {
        const void* owner = nullptr;
        std::string name;
        double due = 0.0;
        std::int64_t frame = 0;
        std::function<void()> action;
        bool alive = true;
    };

    void CompactIfIdle();

    std::vector<Entry> entries;
    double clockNow = 0.0;
    std::int64_t clockFrame = 0;
    int passes = 0;
};

} // namespace Engine

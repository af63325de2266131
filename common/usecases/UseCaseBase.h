#pragma once

#include <functional>
#include <optional>

namespace Korvanel::Common::UseCases::Base::Impl {

// The base of framework use cases: deferring work to the frame loop.
class UseCaseBase {
public:
    virtual ~UseCaseBase() = default;

protected:
    UseCaseBase() = default;

    // On a new task of the task runner: on the next frame, or `delay` seconds of game time
    // after it. The task does not end with the use case, so the action must not rely on it
    // living on (capture what it needs, or a weak handle).
    static void PerformAction(std::function<void()> action, std::optional<float> delay = std::nullopt);
    // At the next drain of the main-thread queue.
    static void PerformActionOnMainThread(std::function<void()> action);
};

} // namespace Korvanel::Common::UseCases::Base::Impl

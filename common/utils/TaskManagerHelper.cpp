#include "common/utils/TaskManagerHelper.h"

#include "common/utils/DelayedAction.h"
#include "engine/tasks/Task.h"

#include <memory>
#include <vector>

namespace Korvanel::Common::Utils {

namespace {

// The tasks still to run. A task ends with its Task object, so they are kept here until
// done; a finished one (also one whose world has gone) is dropped at the next call.
std::vector<std::unique_ptr<Engine::Task>>& Pending()
{
    static std::vector<std::unique_ptr<Engine::Task>> tasks;
    return tasks;
}

} // namespace

void TaskManagerHelper::PerformAction(std::function<void()> action, std::optional<float> delayInSeconds)
{
    auto& tasks = Pending();
    std::erase_if(tasks, [](const std::unique_ptr<Engine::Task>& task) { return !task->Running(); });
    tasks.push_back(std::make_unique<Engine::Task>(DelayedAction::Make(std::move(action), delayInSeconds)));
}

} // namespace Korvanel::Common::Utils

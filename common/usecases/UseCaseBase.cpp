/*
 * Hands a use case's deferred work to the task runner or to the main-thread queue, neither of
 * which is tied to the use case's lifetime.
 */
#include "common/usecases/UseCaseBase.h"

#include "common/utils/MainThreadHelper.h"
#include "common/utils/TaskManagerHelper.h"

namespace Korvanel::Common::UseCases::Base::Impl {

void UseCaseBase::PerformAction(std::function<void()> action, std::optional<float> delay)
{
    // The delay is passed on unchanged, so nullopt means no wait inside the task.
    Utils::TaskManagerHelper::PerformAction(std::move(action), delay);
}

void UseCaseBase::PerformActionOnMainThread(std::function<void()> action)
{
    Utils::MainThreadHelper::InvokeOnMainThread(std::move(action));
}

} // namespace Korvanel::Common::UseCases::Base::Impl

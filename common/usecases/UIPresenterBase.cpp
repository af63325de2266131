/*
 * Defers a presenter's work to a routine on its own object or to the shared main-thread queue.
 */
#include "common/usecases/UIPresenterBase.h"

#include "common/utils/DelayedAction.h"
#include "common/utils/MainThreadHelper.h"

namespace Korvanel::Common::UI::Presenters::Base::Impl {

void UIPresenterBase::PerformAction(std::function<void()> action, std::optional<float> delay)
{
    // DelayedAction skips its wait for nullopt, so a missing delay goes in as 0 to keep a wait
    // before the action.
    StartRoutine(Utils::DelayedAction::Make(std::move(action), delay.value_or(0.0F)));
}

void UIPresenterBase::PerformActionOnMainThread(std::function<void()> action)
{
    Utils::MainThreadHelper::InvokeOnMainThread(std::move(action));
}

} // namespace Korvanel::Common::UI::Presenters::Base::Impl

/*
 * Turns three lifecycle events into calls on the owned clock: start, resume and quit become Start,
 * Run and Stop. Both arguments are checked while the members are initialised, before a handler is
 * attached, so a throw leaves none behind. The handlers are bound to this object and stay attached
 * until the destructor removes them.
 */
#include "common/cron/AppCronManager.h"

#include "base/Delegate.h"
#include "base/Exceptions.h"

namespace Korvanel::Common::Cron::Impl {

namespace {

Lifecycle::API::IAppLifecycleManager& Required(Lifecycle::API::IAppLifecycleManager* manager)
{
    if (manager == nullptr)
        throw Base::ArgumentNullException("appLifecycleManager");
    return *manager;
}

std::unique_ptr<API::ICron> Required(std::unique_ptr<API::ICron> cron)
{
    if (cron == nullptr)
        throw Base::ArgumentNullException("cron");
    return cron;
}

} // namespace

// The event references are initialised in the order of their declaration, so the check in the
// first one guards the two that follow.
AppCronManager::AppCronManager(
    Lifecycle::API::IAppLifecycleManager* appLifecycleManager, std::unique_ptr<API::ICron> cron)
    : appStarted(Required(appLifecycleManager).AppStarted())
    , appResumed(appLifecycleManager->AppResumed())
    , appQuit(appLifecycleManager->AppQuit())
    , cron(Required(std::move(cron)))
{
    appStarted += Base::Bind<&AppCronManager::HandleAppStarted>(this);
    appResumed += Base::Bind<&AppCronManager::HandleAppResumed>(this);
    appQuit += Base::Bind<&AppCronManager::HandleAppQuit>(this);
}

AppCronManager::~AppCronManager()
{
    // Without these the events would go on calling a destroyed object.
    appStarted -= Base::Bind<&AppCronManager::HandleAppStarted>(this);
    appResumed -= Base::Bind<&AppCronManager::HandleAppResumed>(this);
    appQuit -= Base::Bind<&AppCronManager::HandleAppQuit>(this);
}

void AppCronManager::HandleAppStarted(const void*, const Base::EventArgs&)
{
    cron->Start();
}

void AppCronManager::HandleAppResumed(const void*, const Base::EventArgs&)
{
    // Run, not Start: one sample at once, so a change of day in the background is noticed without
    // waiting for the next periodic sample.
    cron->Run();
}

void AppCronManager::HandleAppQuit(const void*, const Base::EventArgs&)
{
    cron->Stop();
}

} // namespace Korvanel::Common::Cron::Impl

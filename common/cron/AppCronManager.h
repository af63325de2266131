#pragma once

#include "common/cron/ICron.h"
#include "common/lifecycle/IAppLifecycleManager.h"

#include <memory>

namespace Korvanel::Common::Cron::Impl {

// Ties a clock to the app's lifecycle: started when the app starts, sampled at once on
// every return to the foreground, stopped when the app quits. Everything else is passed on
// to the clock it owns.
class AppCronManager final : public API::ICron {
public:
    // Throws Base::ArgumentNullException naming "appLifecycleManager", else "cron", for
    // none. Keeps the manager's events (which outlive it), not the manager.
    AppCronManager(Lifecycle::API::IAppLifecycleManager* appLifecycleManager, std::unique_ptr<API::ICron> cron);
    ~AppCronManager() override;
    AppCronManager(const AppCronManager&) = delete;
    AppCronManager& operator=(const AppCronManager&) = delete;

    void Start() override { cron->Start(); }
    void Run() override { cron->Run(); }
    void Stop() override { cron->Stop(); }
    [[nodiscard]] bool IsRunnig() const override { return cron->IsRunnig(); }
    [[nodiscard]] Base::DateTime LastRunInLocalTime() const override { return cron->LastRunInLocalTime(); }
    [[nodiscard]] float TriggerIntervalInMilliseconds() const override { return cron->TriggerIntervalInMilliseconds(); }
    Base::Event<>& DayChanged() override { return cron->DayChanged(); }
    Base::Event<>& MinuteChanged() override { return cron->MinuteChanged(); }

private:
    void HandleAppStarted(const void* sender, const Base::EventArgs& e);
    void HandleAppResumed(const void* sender, const Base::EventArgs& e);
    void HandleAppQuit(const void* sender, const Base::EventArgs& e);

    Base::Event<>& appStarted;
    Base::Event<>& appResumed;
    Base::Event<>& appQuit;
    std::unique_ptr<API::ICron> cron;
};

} // namespace Korvanel::Common::Cron::Impl

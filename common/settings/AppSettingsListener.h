#pragma once

#include "common/lifecycle/IAppLifecycleManager.h"
#include "common/settings/IAppSettingsListener.h"
#include "common/settings/IAppSettingsRequestFactory.h"

#include <memory>
#include <mutex>
#include <string_view>

namespace Korvanel::Common::Settings::Impl {

// Keeps the app's remote settings: those stored by an earlier run at first, then each set
// received, fetched when the app starts and whenever it comes back to the foreground (one
// fetch at a time; an update during a fetch does nothing). A fetch that fails leaves the
// settings in force and the stored copy as they are, and raises nothing.
class AppSettingsListener final : public API::IAppSettingsListener {
public:
    static constexpr std::string_view PreferencesKey = "mobi.korvanelgames.common.appsettings.serializedAppSettings";

    // Throws Base::ArgumentNullException naming "lifecycleManager", else
    // "appSettingsRequestFactory", for none. Keeps the manager's events (which outlive it).
    AppSettingsListener(Lifecycle::API::IAppLifecycleManager* lifecycleManager,
        std::unique_ptr<API::IAppSettingsRequestFactory> appSettingsRequestFactory);
    // A fetch under way ends unheard.
    ~AppSettingsListener() override;
    AppSettingsListener(const AppSettingsListener&) = delete;
    AppSettingsListener& operator=(const AppSettingsListener&) = delete;

    Base::Event<>& SettingsUpdated() override { return settingsUpdated; }
    [[nodiscard]] const API::AppSettings& CurrentSettings() const override { return settings; }

    [[nodiscard]] bool IsFetching() const;

private:
    void HandleAppStarted(const void* sender, const Base::EventArgs& e);
    void HandleAppResumed(const void* sender, const Base::EventArgs& e);
    void Update();
    void HandleSuccess(const API::AppSettings& received);
    void HandleFailure();
    void OnSettingsUpdated();
    // Takes the request in flight out, so that it goes when the caller is done with it.
    std::unique_ptr<API::IAppSettingsRequest> FinishRequest();

    Base::Event<>& appStarted;
    Base::Event<>& appResumed;
    std::unique_ptr<API::IAppSettingsRequestFactory> requestFactory;
    API::AppSettings settings;
    Base::Event<> settingsUpdated;
    mutable std::mutex lock;
    std::unique_ptr<API::IAppSettingsRequest> requestInFlight;
};

} // namespace Korvanel::Common::Settings::Impl

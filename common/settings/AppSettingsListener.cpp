/*
 * Bridges the app's lifecycle events, the settings request and the preferences. Start and resume
 * both lead to Update, which makes one request; its success replaces the settings, stores them as
 * JSON text and raises the event, and either outcome ends in FinishRequest, which lets the next
 * Update through. The mutex guards the request in flight.
 */
#include "common/settings/AppSettingsListener.h"

#include "base/Delegate.h"
#include "base/Exceptions.h"
#include "base/UntrustedText.h"
#include "common/utils/PreferencesHelper.h"
#include "engine/core/Log.h"
#include "engine/platform/Json.h"

#include <exception>

namespace Korvanel::Common::Settings::Impl {

namespace {

Lifecycle::API::IAppLifecycleManager& Required(Lifecycle::API::IAppLifecycleManager* manager)
{
    if (manager == nullptr)
        throw Base::ArgumentNullException("lifecycleManager");
    return *manager;
}

std::unique_ptr<API::IAppSettingsRequestFactory> Required(std::unique_ptr<API::IAppSettingsRequestFactory> factory)
{
    if (factory == nullptr)
        throw Base::ArgumentNullException("appSettingsRequestFactory");
    return factory;
}

// The settings an earlier run stored; empty when there are none or they cannot be read.
API::AppSettings Stored()
{
    const auto text = Utils::PreferencesHelper::GetString(AppSettingsListener::PreferencesKey);
    if (!text)
        return {};
    std::string problem;
    const auto value = Engine::Json::Deserialize(*text, problem);
    if (value && value->AsObject() != nullptr)
        return *value->AsObject();
    Engine::Log::Warning(Base::UntrustedText::OneLine(
        "AppSettings: the stored settings are unreadable (" + (value ? "not an object" : problem) + "); none are in force"));
    return {};
}

} // namespace

// The members are set in the order they are declared, so the manager is checked before its second
// use, and the stored settings are loaded before either event can call in.
AppSettingsListener::AppSettingsListener(Lifecycle::API::IAppLifecycleManager* lifecycleManager,
    std::unique_ptr<API::IAppSettingsRequestFactory> appSettingsRequestFactory)
    : appStarted(Required(lifecycleManager).AppStarted())
    , appResumed(lifecycleManager->AppResumed())
    , requestFactory(Required(std::move(appSettingsRequestFactory)))
    , settings(Stored())
{
    appStarted += Base::Bind<&AppSettingsListener::HandleAppStarted>(this);
    appResumed += Base::Bind<&AppSettingsListener::HandleAppResumed>(this);
}

AppSettingsListener::~AppSettingsListener()
{
    appStarted -= Base::Bind<&AppSettingsListener::HandleAppStarted>(this);
    appResumed -= Base::Bind<&AppSettingsListener::HandleAppResumed>(this);
}

bool AppSettingsListener::IsFetching() const
{
    const std::lock_guard guard(lock);
    return requestInFlight != nullptr;
}

void AppSettingsListener::HandleAppStarted(const void*, const Base::EventArgs&)
{
    Update();
}

void AppSettingsListener::HandleAppResumed(const void*, const Base::EventArgs&)
{
    Update();
}

void AppSettingsListener::Update()
{
    const std::lock_guard guard(lock);
    if (requestInFlight != nullptr)
        return;
    try {
        requestInFlight = requestFactory->MakeAppSettingsRequest();
        // The answer must come after this call returns: both handlers end in FinishRequest, which
        // locks the same mutex, and one thread cannot take a std::mutex twice.
        requestInFlight->GetAppSettings(
            [this](const API::AppSettings& received) { HandleSuccess(received); }, [this] { HandleFailure(); });
    } catch (const std::exception& e) {
        // Without this the failed request would stay held and block later updates.
        requestInFlight.reset();
        Engine::Log::Error(std::string("AppSettings: the settings cannot be fetched: ") + e.what());
    }
}

void AppSettingsListener::HandleSuccess(const API::AppSettings& received)
{
    settings = received;
    // When the settings cannot be turned into text, the new ones are still in force and the older
    // stored copy stays.
    if (const auto text = Engine::Json::Serialize(Engine::JsonValue(settings)))
        Utils::PreferencesHelper::SetString(PreferencesKey, *text);
    // Raised while the request is still held, so an Update set off by a listener during the event
    // does nothing.
    OnSettingsUpdated();
    FinishRequest();
}

void AppSettingsListener::HandleFailure()
{
    FinishRequest();
}

void AppSettingsListener::OnSettingsUpdated()
{
    settingsUpdated.Raise(this, Base::EventArgs::Empty);
}

std::unique_ptr<API::IAppSettingsRequest> AppSettingsListener::FinishRequest()
{
    const std::lock_guard guard(lock);
    // The request leaves with the return value, so the caller destroys it after the guard has
    // released the mutex.
    return std::move(requestInFlight);
}

} // namespace Korvanel::Common::Settings::Impl

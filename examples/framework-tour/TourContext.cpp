/*
 * Fills in the framework's context for the tour. The base class calls for parts through the
 * overridden hooks (the application, the audio manager, the analytics services, the screen and the
 * culture), and Awake adds the tour's own services once the base has done its work. The context
 * owns the settings listener and the leaderboard; sounds and music are bare pointers to components
 * that live on its child and own objects.
 */
#include "examples/framework-tour/TourContext.h"

#include "common/analytics/ServiceAnalytics.h"
#include "common/analytics/SharedAnalytics.h"
#include "common/localization/CultureLocaleHelperFactory.h"
#include "common/settings/HTTPAppSettingsRequestFactory.h"
#include "common/utils/MainThreadHelper.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "examples/framework-tour/TourApplication.h"
#include "examples/framework-tour/TourAudio.h"
#include "examples/framework-tour/TourClips.h"
#include "examples/framework-tour/TourMusic.h"

#include <cstdio>

namespace Korvanel::Examples::FrameworkTour {

using Common::Locale::API::CultureLocale;

TourContext::TourContext(TourOptions options)
    : options(std::move(options))
{
}

void TourContext::Awake()
{
    // The base goes first: the lines below already use its analytics, lifecycle manager and
    // application.
    GameContext::Awake();
    Common::Analytics::SharedAnalytics::SetCurrent(&Analytics());
    // Queued work (fresh settings reaching the banner) runs in this object's frames.
    Engine::Scene::CreateObject("MainThread").AddComponent<Common::Utils::MainThreadHelper>();
    appSettings = std::make_unique<Common::Settings::Impl::AppSettingsListener>(&AppLifecycleManager(),
        std::make_unique<Common::Settings::Impl::Http::HTTPAppSettingsRequestFactory>(
            Application().AppNumber(), options.ambient, options.settingsStore));
    leaderboard = std::make_unique<Common::Leaderboards::Impl::GameLeaderboard>();
    Object().AddComponent<TourClips>();
    auto& musicSource = Object().AddChild("Music").AddComponent<Engine::AudioSource>();
    musicSource.SetLoop(true);
    music = &Object().AddComponent<TourMusic>(musicSource);
}

void TourContext::OnDestroy()
{
    // Clears the shared analytics only while they are still this context's, so that others set in
    // the meantime stay in place.
    if (&Common::Analytics::SharedAnalytics::Current() == &Analytics())
        Common::Analytics::SharedAnalytics::SetCurrent(nullptr);
}

void TourContext::SetupScreenOrientation()
{
    // Read from the current screen, which must be set by then. A square one counts as landscape,
    // and TourLayout picks its arrangement by this value.
    const Engine::Screen& screen = Engine::Screen::Current();
    landscape = screen.Width() >= screen.Height();
}

void TourContext::SetupStringHelper()
{
    cultureLocale = Common::Locale::Impl::CultureLocaleHelperFactory::Make()->CurrentCultureLocale();
}

std::string TourContext::FormatDate(Base::DateTime date) const
{
    // Room for the longest usual date, ten characters as in 12/31/2026, and the ending zero;
    // snprintf would cut a longer one short.
    char text[16];
    if (cultureLocale == CultureLocale::EN_US)
        std::snprintf(text, sizeof text, "%d/%d/%04d", date.Month(), date.Day(), date.Year());
    else
        std::snprintf(text, sizeof text, "%02d/%02d/%04d", date.Day(), date.Month(), date.Year());
    return text;
}

std::unique_ptr<Common::App::IApplication> TourContext::MakeApplication(Common::Localization::LocaleHelper& localeHelper)
{
    return std::make_unique<TourApplication>(&localeHelper);
}

Common::Audio::Impl::AudioManagerBase* TourContext::MakeAudioManager()
{
    Engine::GameObject& holder = Object().AddChild("Sounds");
    auto& main = holder.AddComponent<Engine::AudioSource>();
    auto& extra1 = holder.AddComponent<Engine::AudioSource>();
    auto& extra2 = holder.AddComponent<Engine::AudioSource>();
    // Sounds() dereferences this pointer, so it may be called only after this hook has run.
    sounds = &holder.AddComponent<TourAudio>(main, extra1, extra2);
    return sounds;
}

Common::Analytics::Impl::AnalyticsProxy::Services TourContext::AnalyticsServices() const
{
    return { std::make_shared<Common::Analytics::Service::Impl::ServiceAnalytics>() };
}

} // namespace Korvanel::Examples::FrameworkTour

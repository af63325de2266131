#include "common/context/GameContext.h"

#include "common/cron/AppCronManager.h"
#include "common/cron/CronManager.h"
#include "common/persistence/Installation.h"
#include "common/persistence/TextFileManager.h"
#include "common/persistence/UniqueIdentifierProvider.h"

namespace Korvanel::Common::Context {

void GameContext::Awake()
{
    // The engine has one scene that is never replaced, so the context's object lives on by
    // itself; it is not marked to survive scene changes.
    currentInstallation = std::make_unique<Install::Impl::Installation>();
    udidProvider = std::make_unique<Install::Impl::UniqueIdentifierProvider>();
    frameEventsManager = &Frame::Impl::FrameEventsManager::Make();
    appLifecycleManager = &Lifecycle::Impl::AppLifecycleManager::Make();
    cron = std::make_unique<Cron::Impl::AppCronManager>(
        appLifecycleManager, std::make_unique<Cron::Impl::CronManager>());
    localeHelper = std::make_unique<Localization::LocaleHelper>();
    textFileManager = std::make_unique<Persistence::Impl::TextFileManager>();
    application = MakeApplication(*localeHelper);
    SetupStringHelper();
    SetupScreenOrientation();
    MakeAudioManager();
    analytics = std::make_unique<Analytics::Impl::AnalyticsProxy>(AnalyticsServices());
}

void GameContext::OnApplicationQuit()
{
    isApplicationQuitting = true;
}

} // namespace Korvanel::Common::Context

#pragma once

#include "common/analytics/AnalyticsProxy.h"
#include "common/analytics/IAnalytics.h"
#include "common/audio/AudioManagerBase.h"
#include "common/context/IApplication.h"
#include "common/cron/ICron.h"
#include "common/lifecycle/AppLifecycleManager.h"
#include "common/lifecycle/FrameEventsManager.h"
#include "common/localization/LocaleHelper.h"
#include "common/persistence/IInstallation.h"
#include "common/persistence/ITextFileManager.h"
#include "common/persistence/IUniqueIdentifierProvider.h"
#include "engine/core/Component.h"

#include <memory>

namespace Quillory::Testing {
class CommonStaticReset;
}

namespace Korvanel::Common::Context {

// The base of an app's context: a scene component whose creation hook builds the app-wide
// services, in this order: the installation and the unique identifier, the process's frame
// hub and lifecycle manager, the daily clock tied to the lifecycle, the texts and the file
// manager, the app's descriptor (MakeApplication), the app's string helper and screen
// orientation, its interface sounds (MakeAudioManager), and analytics over the app's
// services. It owns them for its lifetime; the hub and the lifecycle manager belong to the
// process. Creation fails when the app has no English texts (LocalizedFileNotFoundException).
class GameContext : public Engine::Component {
public:
    [[nodiscard]] Persistence::API::ITextFileManager& TextFileManager() const { return *textFileManager; }
    [[nodiscard]] Install::API::IInstallation& CurrentInstallation() const { return *currentInstallation; }
    [[nodiscard]] Install::API::IUniqueIdentifierProvider& UDIDProvider() const { return *udidProvider; }
    [[nodiscard]] Frame::Impl::FrameEventsManager& FrameEventsManager() const { return *frameEventsManager; }
    [[nodiscard]] Lifecycle::Impl::AppLifecycleManager& AppLifecycleManager() const { return *appLifecycleManager; }
    [[nodiscard]] Cron::API::ICron& Cron() const { return *cron; }
    [[nodiscard]] Localization::LocaleHelper& LocaleHelper() const { return *localeHelper; }
    [[nodiscard]] App::IApplication& Application() const { return *application; }
    [[nodiscard]] Analytics::API::IAnalytics& Analytics() const { return *analytics; }

    // False until the app quits; then true for the rest of the process.
    [[nodiscard]] static bool IsApplicationQuitting() { return isApplicationQuitting; }

protected:
    void Awake() override;
    void OnApplicationQuit() override;

    virtual void SetupScreenOrientation() = 0;
    virtual void SetupStringHelper() = 0;
    [[nodiscard]] virtual std::unique_ptr<App::IApplication> MakeApplication(Localization::LocaleHelper& localeHelper)
        = 0;
    // The app's interface sounds, as a component it adds to the scene; the context does not
    // keep it.
    virtual Audio::Impl::AudioManagerBase* MakeAudioManager() = 0;
    // The analytics services the context's analytics passes every report on to; none by
    // default.
    [[nodiscard]] virtual Analytics::Impl::AnalyticsProxy::Services AnalyticsServices() const { return {}; }

private:
    friend class ::Quillory::Testing::CommonStaticReset;

    std::unique_ptr<Persistence::API::ITextFileManager> textFileManager;
    std::unique_ptr<Install::API::IInstallation> currentInstallation;
    std::unique_ptr<Install::API::IUniqueIdentifierProvider> udidProvider;
    Frame::Impl::FrameEventsManager* frameEventsManager = nullptr;
    Lifecycle::Impl::AppLifecycleManager* appLifecycleManager = nullptr;
    std::unique_ptr<Cron::API::ICron> cron;
    std::unique_ptr<Localization::LocaleHelper> localeHelper;
    std::unique_ptr<App::IApplication> application;
    std::unique_ptr<Analytics::API::IAnalytics> analytics;

    static inline bool isApplicationQuitting = false;
};

} // namespace Korvanel::Common::Context

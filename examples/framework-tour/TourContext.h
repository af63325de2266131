#pragma once

#include "common/context/GameContext.h"
#include "common/leaderboards/GameLeaderboard.h"
#include "common/localization/CultureLocale.h"
#include "common/settings/AppSettingsListener.h"
#include "examples/framework-tour/TourOptions.h"

#include <memory>

namespace Korvanel::Examples::FrameworkTour {

class TourAudio;
class TourMusic;

// The tour's context: the framework's app-wide services (see GameContext), and the ones
// this app adds to them: the remote settings, fetched at start and on each return to the
// foreground; the score records; the main-thread queue; the interface sounds and the
// music; analytics to the platform's service, also for the common layer's own reports.
class TourContext final : public Common::Context::GameContext {
public:
    explicit TourContext(TourOptions options);

    [[nodiscard]] Common::Settings::Impl::AppSettingsListener& AppSettings() const { return *appSettings; }
    [[nodiscard]] Common::Leaderboards::Impl::GameLeaderboard& Leaderboard() const { return *leaderboard; }
    [[nodiscard]] TourAudio& Sounds() const { return *sounds; }
    [[nodiscard]] TourMusic& Music() const { return *music; }
    // Whether the screen was wider than high when the app started.
    [[nodiscard]] bool Landscape() const { return landscape; }
    // A date as the device's culture writes it (6/1/2026, 01/06/2026).
    [[nodiscard]] std::string FormatDate(Base::DateTime date) const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void SetupScreenOrientation() override;
    void SetupStringHelper() override;
    [[nodiscard]] std::unique_ptr<Common::App::IApplication> MakeApplication(Common::Localization::LocaleHelper& localeHelper) override;
    Common::Audio::Impl::AudioManagerBase* MakeAudioManager() override;
    [[nodiscard]] Common::Analytics::Impl::AnalyticsProxy::Services AnalyticsServices() const override;

private:
    TourOptions options;
    std::unique_ptr<Common::Settings::Impl::AppSettingsListener> appSettings;
    std::unique_ptr<Common::Leaderboards::Impl::GameLeaderboard> leaderboard;
    TourAudio* sounds = nullptr;
    TourMusic* music = nullptr;
    bool landscape = true;
    Common::Locale::API::CultureLocale cultureLocale = Common::Locale::API::CultureLocale::EN_US;
};

} // namespace Korvanel::Examples::FrameworkTour

#pragma once

#include "common/app/KorvanelGamesAppNumber.h"
#include "common/crosspromotion/CrossPromotionAd.h"
#include "common/crosspromotion/CrossPromotionAdProvider.h"
#include "common/crosspromotion/ICrossPromotionAdUseCaseInputPort.h"
#include "common/crosspromotion/ICrossPromotionAdUseCaseOutputPort.h"
#include "common/localization/ISystemLanguageProvider.h"
#include "common/settings/IAppSettingsListener.h"
#include "common/usecases/UseCaseBase.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Korvanel::Common::CrossPromotion::Impl {

// The banner of one of the maker's other apps. It shows while started, when the remote
// settings switch "show_cross_promotion" on, the app is ready (ReadyToShowAds) and the
// device suits it (a tablet, for a tablet-only banner), and when some candidate app is
// neither installed nor made for another language; the app showing the banner (Source) is
// never offered. Fresh settings are applied on the main-thread queue: switched off, the
// banner stops and stays stopped until Start. A tap logs "crossPromotion" for the app and
// opens its store page. An app supplies Source, the candidates and the screens.
class CrossPromotionAdUseCaseBase : public UseCases::Base::Impl::UseCaseBase, public API::ICrossPromotionAdUseCaseInputPort {
public:
    static constexpr std::string_view UseCaseName = "show_cross_promotion";

    ~CrossPromotionAdUseCaseBase() override;
    CrossPromotionAdUseCaseBase(const CrossPromotionAdUseCaseBase&) = delete;
    CrossPromotionAdUseCaseBase& operator=(const CrossPromotionAdUseCaseBase&) = delete;

    void Start() override;
    void Stop() override;
    // The settings' SettingsUpdated and the screen's AdClicked.
    void RegisterForEvents() override;
    void UnregisterForEvents() override;

    [[nodiscard]] bool IsShowingAd() const { return showingAd; }
    [[nodiscard]] const std::optional<CrossPromotionAd>& CurrentAd() const { return currentAd; }

protected:
    // Throws Base::ArgumentNullException naming "systemLanguageProvider", "appSettings" or
    // "outputPort" for none; the three must outlive the use case.
    CrossPromotionAdUseCaseBase(const Localization::ISystemLanguageProvider* systemLanguageProvider,
        Settings::API::IAppSettingsListener* appSettings, API::ICrossPromotionAdUseCaseOutputPort* outputPort, bool isTabletOnly);

    [[nodiscard]] virtual App::KorvanelGamesAppNumber Source() const = 0;
    [[nodiscard]] virtual std::vector<CrossPromotionAd> CrossPromotionAds() const = 0;
    [[nodiscard]] virtual bool ReadyToShowAds() const { return true; }

    [[nodiscard]] bool ShouldShowAd() const;

private:
    void StartIfNeeded();
    void HandleSettingsUpdated(const void* sender, const ::Base::EventArgs& e);
    void HandleAdClicked(const void* sender, const ::Base::EventArgs& e);

    bool started = false;
    bool showingAd = false;
    bool isTabletOnly;
    std::optional<CrossPromotionAd> currentAd;
    const Localization::ISystemLanguageProvider* systemLanguageProvider;
    Settings::API::IAppSettingsListener* appSettings;
    API::ICrossPromotionAdUseCaseOutputPort* outputPort;
    // Made on the first start: the candidates come from the specialisation.
    std::unique_ptr<API::ICrossPromotionAdProvider> provider;
    // Cleared when the use case goes; work queued for the main thread holds it weakly.
    std::shared_ptr<CrossPromotionAdUseCaseBase*> self;
};

} // namespace Korvanel::Common::CrossPromotion::Impl

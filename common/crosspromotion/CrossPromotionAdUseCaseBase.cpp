/*
 * Decides when the banner appears and which ad it carries, and passes both to the output port.
 * Start and fresh settings meet in StartIfNeeded, which checks the conditions, draws an ad and
 * shows it; Stop and a switched-off setting hide it again. Two flags carry the state: started
 * records that a banner is wanted, showingAd that one is on screen. RegisterForEvents must have
 * run for settings changes and taps to arrive.
 */
#include "common/crosspromotion/CrossPromotionAdUseCaseBase.h"

#include "base/Delegate.h"
#include "base/Exceptions.h"
#include "common/device/DeviceHelper.h"
#include "common/interapp/InterApp.h"
#include "common/settings/AppSettingsListenerExtensions.h"

#include <algorithm>

namespace Korvanel::Common::CrossPromotion::Impl {

namespace {

// Returns the pointer it checked, so that the constructor can test its arguments inside the
// initialiser list.
template <typename T>
T* Required(T* value, const char* name)
{
    if (value == nullptr)
        throw ::Base::ArgumentNullException(name);
    return value;
}

} // namespace

CrossPromotionAdUseCaseBase::CrossPromotionAdUseCaseBase(const Localization::ISystemLanguageProvider* systemLanguageProvider,
    Settings::API::IAppSettingsListener* appSettings, API::ICrossPromotionAdUseCaseOutputPort* outputPort, bool isTabletOnly)
    : isTabletOnly(isTabletOnly)
    , systemLanguageProvider(Required(systemLanguageProvider, "systemLanguageProvider"))
    , appSettings(Required(appSettings, "appSettings"))
    , outputPort(Required(outputPort, "outputPort"))
    , self(std::make_shared<CrossPromotionAdUseCaseBase*>(this))
{
}

CrossPromotionAdUseCaseBase::~CrossPromotionAdUseCaseBase()
{
    *self = nullptr;
}

void CrossPromotionAdUseCaseBase::Start()
{
    // Stays set even when nothing can be shown yet, so that later settings can still bring the
    // banner up without a second Start.
    started = true;
    StartIfNeeded();
}

void CrossPromotionAdUseCaseBase::Stop()
{
    // HideAd goes out only for a banner that is showing. currentAd keeps its value afterwards, so
    // showingAd is what tells whether it is on screen.
    if (showingAd) {
        outputPort->HideAd();
        showingAd = false;
    }
    started = false;
}

void CrossPromotionAdUseCaseBase::RegisterForEvents()
{
    appSettings->SettingsUpdated() += ::Base::Bind<&CrossPromotionAdUseCaseBase::HandleSettingsUpdated>(this);
    outputPort->AdClicked() += ::Base::Bind<&CrossPromotionAdUseCaseBase::HandleAdClicked>(this);
}

void CrossPromotionAdUseCaseBase::UnregisterForEvents()
{
    appSettings->SettingsUpdated() -= ::Base::Bind<&CrossPromotionAdUseCaseBase::HandleSettingsUpdated>(this);
    outputPort->AdClicked() -= ::Base::Bind<&CrossPromotionAdUseCaseBase::HandleAdClicked>(this);
}

bool CrossPromotionAdUseCaseBase::ShouldShowAd() const
{
    return ReadyToShowAds() && (!isTabletOnly || Device::DeviceHelper::IsTablet())
        && Settings::Impl::AppSettingsListenerExtensions::IsUseCaseEnabled(*appSettings, UseCaseName);
}

void CrossPromotionAdUseCaseBase::StartIfNeeded()
{
    if (!started || showingAd || !ShouldShowAd())
        return;
    // Source and CrossPromotionAds are pure virtual and cannot be called from this class's
    // constructor, hence the delay until here. The provider is then kept, so a restart draws from
    // the same list.
    if (provider == nullptr) {
        std::vector<CrossPromotionAd> candidates = CrossPromotionAds();
        std::erase_if(candidates, [this](const CrossPromotionAd& ad) { return ad.AppNumber() == Source(); });
        provider = std::make_unique<CrossPromotionAdProvider>(systemLanguageProvider, candidates);
    }
    // With no ad to offer, showingAd stays false and the next Start or settings update tries
    // again.
    currentAd = provider->GetCrossPromotionAdOrDefault();
    if (!currentAd)
        return;
    // Set before ShowAd, so that a tap or a nested start during that call already finds the banner
    // showing.
    showingAd = true;
    outputPort->ShowAd(*currentAd);
}

void CrossPromotionAdUseCaseBase::HandleSettingsUpdated(const void*, const ::Base::EventArgs&)
{
    // The action may run after the use case is gone, so it captures the weak handle and not this.
    PerformActionOnMainThread([weak = std::weak_ptr<CrossPromotionAdUseCaseBase*>(self)] {
        const auto alive = weak.lock();
        if (!alive || *alive == nullptr)
            return;
        CrossPromotionAdUseCaseBase& useCase = **alive;
        // Only the settings switch can stop the banner here; readiness and the tablet condition
        // are checked on the way to showing one.
        if (Settings::Impl::AppSettingsListenerExtensions::IsUseCaseEnabled(*useCase.appSettings, UseCaseName))
            useCase.StartIfNeeded();
        else
            useCase.Stop();
    });
}

void CrossPromotionAdUseCaseBase::HandleAdClicked(const void*, const ::Base::EventArgs&)
{
    // Both tests are needed: after Stop, currentAd still holds the last ad.
    if (!showingAd || !currentAd)
        return;
    InterApp::InterApp::LogOpenApp(currentAd->AppNumber());
    InterApp::InterApp::OpenURL(currentAd->StoreURL());
}

} // namespace Korvanel::Common::CrossPromotion::Impl

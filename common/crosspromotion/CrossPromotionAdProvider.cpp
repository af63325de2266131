/*
 * Filters the candidate ads once, in the constructor, and then draws from the survivors at random.
 * Later draws work on that fixed list, so an app installed afterwards can still be offered until a
 * new provider is made. The index of the last draw is shared by the process, and it is a position
 * in a provider's own list, not the identity of an ad.
 */
#include "common/crosspromotion/CrossPromotionAdProvider.h"

#include "base/Exceptions.h"
#include "base/Random.h"
#include "common/interapp/InterAppHelper.h"
#include "engine/core/Log.h"

#include <exception>

namespace Korvanel::Common::CrossPromotion::Impl {

namespace {

bool IsInstalled(App::KorvanelGamesAppNumber app)
{
    try {
        return InterApp::InterAppHelper::CanOpenApp(app);
    } catch (const std::exception& e) {
        // An app that cannot be looked for cannot be offered either.
        Engine::Log::Warning("CrossPromotionAdProvider: no ad for " + App::ToString(app) + ": " + e.what());
        return true;
    }
}

Base::Random& Picks()
{
    static Base::Random random = Base::Random::Unpredictable();
    return random;
}

} // namespace

CrossPromotionAdProvider::CrossPromotionAdProvider(
    const Localization::ISystemLanguageProvider* systemLanguageProvider, const std::vector<CrossPromotionAd>& crossPromotionAds)
{
    if (systemLanguageProvider == nullptr)
        throw Base::ArgumentNullException("systemLanguageProvider");
    const Localization::DeviceLanguage language = systemLanguageProvider->CurrentSystemLanguage();
    for (const CrossPromotionAd& ad : crossPromotionAds) {
        if ((!ad.RequiredLanguage() || *ad.RequiredLanguage() == language) && !IsInstalled(ad.AppNumber()))
            available.push_back(ad);
    }
}

std::optional<CrossPromotionAd> CrossPromotionAdProvider::GetCrossPromotionAdOrDefault()
{
    if (available.empty())
        return std::nullopt;
    std::vector<std::size_t> candidates;
    // A lone ad skips the exclusion below, which would leave no candidate once previousIndex is 0.
    if (available.size() == 1) {
        candidates.push_back(0);
    } else {
        for (std::size_t index = 0; index < available.size(); ++index) {
            // With three ads and previousIndex 1, candidates becomes {0, 2}. An index left by a
            // provider with a longer list may match nothing here, and then every ad stays a
            // candidate.
            if (index != previousIndex)
                candidates.push_back(index);
        }
    }
    // The draw is a position in candidates and is mapped back: position 1 of {0, 2} stores 2.
    previousIndex = candidates[Picks().NextUInt32(static_cast<std::uint32_t>(candidates.size()))];
    return available[previousIndex];
}

} // namespace Korvanel::Common::CrossPromotion::Impl

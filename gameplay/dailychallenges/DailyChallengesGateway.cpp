#include "gameplay/dailychallenges/DailyChallengesGateway.h"

#include "common/utils/PreferencesHelper.h"

namespace Korvanel::Games::Quillory::UseCases::DailyChallenges::Impl {

// The records are the store's plain integers; going through the typed helper keeps that
// encoding and keeps a failing store from reaching the screens (an absent key reads 0).
using Korvanel::Common::Utils::PreferencesHelper;

DailyChallengesGateway::DailyChallengesGateway(Base::DateTime today)
{
    ResetIfNeeded(today);
}

void DailyChallengesGateway::ResetIfNeeded(Base::DateTime today)
{
    // No stored day reads as 0, which is no day of the year, so a first start resets too.
    const std::int32_t dayOfYear = today.DayOfYear();
    if (PreferencesHelper::GetInt(TodayKey) == dayOfYear)
        return;
    ResetValues();
    PreferencesHelper::SetInt(TodayKey, dayOfYear);
}

void DailyChallengesGateway::ResetValues()
{
    for (const std::string_view key : { CasualLevelStarsKey, NormalLevelStarsKey, ChallengingLevelStarsKey, ExtraLevelStarsKey })
        PreferencesHelper::SetInt(key, 0);
}

bool DailyChallengesGateway::IsLevelsCompleted() const
{
    return GetCasualLevelStars() > 0 && GetNormalLevelStars() > 0 && GetChallengingLevelStars() > 0
        && GetExtraLevelStars() > 0;
}

std::int32_t DailyChallengesGateway::GetCasualLevelStars() const { return PreferencesHelper::GetInt(CasualLevelStarsKey); }
std::int32_t DailyChallengesGateway::GetNormalLevelStars() const { return PreferencesHelper::GetInt(NormalLevelStarsKey); }
std::int32_t DailyChallengesGateway::GetChallengingLevelStars() const { return PreferencesHelper::GetInt(ChallengingLevelStarsKey); }
std::int32_t DailyChallengesGateway::GetExtraLevelStars() const { return PreferencesHelper::GetInt(ExtraLevelStarsKey); }
std::int32_t DailyChallengesGateway::GetRandomLevelStars() const { return PreferencesHelper::GetInt(RandomLevelStarsKey); }

void DailyChallengesGateway::SetCasualLevelStars(std::int32_t value) { PreferencesHelper::SetInt(CasualLevelStarsKey, value); }
void DailyChallengesGateway::SetNormalLevelStars(std::int32_t value) { PreferencesHelper::SetInt(NormalLevelStarsKey, value); }
void DailyChallengesGateway::SetChallengingLevelStars(std::int32_t value) { PreferencesHelper::SetInt(ChallengingLevelStarsKey, value); }
void DailyChallengesGateway::SetExtraLevelStars(std::int32_t value) { PreferencesHelper::SetInt(ExtraLevelStarsKey, value); }
void DailyChallengesGateway::SetRandomLevelStars(std::int32_t value) { PreferencesHelper::SetInt(RandomLevelStarsKey, value); }

} // namespace Korvanel::Games::Quillory::UseCases::DailyChallenges::Impl

#pragma once

#include "base/DateTime.h"

#include <cstdint>
#include <string_view>

namespace Korvanel::Games::Quillory::UseCases::DailyChallenges::Impl {

// The stars of the daily levels (0 or 3 each), kept in the preferences and cleared when
// the local day changes. The random level's stars are never cleared.
class DailyChallengesGateway {
public:
    static constexpr std::string_view TodayKey = "today";
    static constexpr std::string_view CasualLevelStarsKey = "level1";
    static constexpr std::string_view NormalLevelStarsKey = "level2";
    static constexpr std::string_view ChallengingLevelStarsKey = "level3";
    static constexpr std::string_view ExtraLevelStarsKey = "level4";
    static constexpr std::string_view RandomLevelStarsKey = "levelRandom";

    // Applies ResetIfNeeded(today).
    explicit DailyChallengesGateway(Base::DateTime today);

    // Clears the four daily levels unless the last reset was on the same day of the year
    // as `today` (a local date). Only the day number is compared, so a start exactly a
    // year later keeps the marks.
    static void ResetIfNeeded(Base::DateTime today);
    // Clears the four daily levels.
    static void ResetValues();

    // Every daily level has stars.
    [[nodiscard]] bool IsLevelsCompleted() const;

    [[nodiscard]] std::int32_t GetCasualLevelStars() const;
    [[nodiscard]] std::int32_t GetNormalLevelStars() const;
    [[nodiscard]] std::int32_t GetChallengingLevelStars() const;
    [[nodiscard]] std::int32_t GetExtraLevelStars() const;
    [[nodiscard]] std::int32_t GetRandomLevelStars() const;
    void SetCasualLevelStars(std::int32_t value);
    void SetNormalLevelStars(std::int32_t value);
    void SetChallengingLevelStars(std::int32_t value);
    void SetExtraLevelStars(std::int32_t value);
    void SetRandomLevelStars(std::int32_t value);
};

} // namespace Korvanel::Games::Quillory::UseCases::DailyChallenges::Impl

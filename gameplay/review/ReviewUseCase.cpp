/*
 * Keeps review requests apart by a time stored in the preferences. RequestReview asks
 * CanRequestReview, opens the page and stores the current UTC ticks, which the next check reads
 * back; no state is held in memory.
 */
#include "gameplay/review/ReviewUseCase.h"

#include "base/DateTime.h"
#include "common/app/KorvanelGamesAppNumber.h"
#include "common/interapp/AppStoreHelper.h"
#include "common/utils/PreferencesHelper.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"

#include <string>

namespace Korvanel::Games::Quillory::UseCases::Review::Impl {

using Common::Utils::PreferencesHelper;

bool ReviewUseCase::CanRequestReview()
{
    const std::optional<std::int64_t> stored = PreferencesHelper::GetNullableLong(ReviewedDateTimeKey);
    if (!stored)
        return true;
    // Ticks outside the calendar cannot be a time we stored, and subtracting them could
    // overflow.
    if (*stored < ::Base::DateTime::MinTicks || *stored > ::Base::DateTime::MaxTicks) {
        Engine::Log::Warning("ReviewUseCase: the stored review time " + std::to_string(*stored)
            + " is no date-time; it is taken as none");
        return true;
    }
    const ::Base::TimeSpan since = Engine::Clock::UtcNow() - ::Base::DateTime(*stored, ::Base::DateTime::Kind::Utc);
    // Whole days are compared, so 14 days and 23 hours still counts as 14 and is refused; 15 full
    // days pass.
    return since.Days() > DaysBetweenRequests;
}

void ReviewUseCase::RequestReview()
{
    if (!CanRequestReview())
        return;
    RequestNativeReview();
    // Stored only on this path: a direct call to RequestNativeReview leaves the waiting time as it
    // was.
    PreferencesHelper::SetNullableLong(ReviewedDateTimeKey, Engine::Clock::UtcNow().Ticks());
}

void ReviewUseCase::RequestNativeReview()
{
    Common::InterApp::AppStoreHelper::OpenAppReviews(Common::App::KorvanelGamesAppNumber::Quillory);
}

} // namespace Korvanel::Games::Quillory::UseCases::Review::Impl

// The review request over the stored time and the clock: when it may be offered, what the
// rate button opens and stores, and stored values that are no time we wrote.

#include "base/DateTime.h"
#include "common/interapp/InterAppHelper.h"
#include "gameplay/review/ReviewUseCase.h"
#include "support/ManualClock.h"
#include "support/ScopedPlatform.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using Korvanel::Games::Quillory::UseCases::Review::Impl::ReviewUseCase;
using Base::DateTime;
using Base::TimeSpan;

namespace {

class ReviewUseCaseTest : public ::testing::Test {
protected:
    // Built from the package name helper, so the expected address follows the app number and not a
    // second copy of the name.
    [[nodiscard]] std::string StorePage() const
    {
        return "market://details?id="
            + Korvanel::Common::InterApp::InterAppHelper::GetPackageName(Korvanel::Common::App::KorvanelGamesAppNumber::Quillory);
    }
    // Writes the ticks as decimal text, the same form the tests expect RequestReview to store.
    void Store(std::int64_t ticks) { platform.prefs.SetString(ReviewUseCase::ReviewedDateTimeKey, std::to_string(ticks)); }

    Engine::Testing::ScopedPlatform platform;
    const DateTime start { 2026, 3, 10, 9, 30, 0, DateTime::Kind::Utc };
    Engine::ManualClock clock { start };
};

} // namespace

TEST_F(ReviewUseCaseTest, RatingOpensTheStorePageOnceAndWaitsMoreThanFourteenWholeDays)
{
    EXPECT_TRUE(ReviewUseCase::CanRequestReview());
    ReviewUseCase::RequestReview();
    ASSERT_EQ(platform.urls.urls, (std::vector<std::string> { StorePage() }));
    EXPECT_EQ(platform.prefs.GetString(ReviewUseCase::ReviewedDateTimeKey, ""), std::to_string(start.Ticks()));

    struct Case {
        // Distance from the stored time to the moment of asking; negative when the clock stands
        // before it.
        TimeSpan since;
        bool allowed;
    };
    // The limit counts whole days and must be passed: 14 days 23:59:59 is still 14 and refused, as
    // is one tick short of 15 days, while exactly 15 days is allowed.
    for (const Case& c : {
             Case { TimeSpan(0), false },
             Case { TimeSpan(14, 23, 59, 59), false },
             Case { TimeSpan(15, 0, 0, 0) - TimeSpan(1), false },
             Case { TimeSpan(15, 0, 0, 0), true },
             Case { TimeSpan(400, 0, 0, 0), true },
             // The clock was set back: the stored time lies ahead.
             Case { -TimeSpan(1, 0, 0, 0), false },
             Case { -TimeSpan(30, 0, 0, 0), false },
         }) {
        clock.Set(start + c.since);
        EXPECT_EQ(ReviewUseCase::CanRequestReview(), c.allowed) << c.since.TotalHours() << " hours";
        // Not allowed: nothing opens and the stored time stays.
        ReviewUseCase::RequestReview();
        // One page comes from the first request above, and a second only if this case allows it.
        EXPECT_EQ(platform.urls.urls.size(), c.allowed ? 2U : 1U);
        EXPECT_EQ(platform.prefs.GetString(ReviewUseCase::ReviewedDateTimeKey, ""),
            std::to_string((c.allowed ? start + c.since : start).Ticks()));
        // Puts back one opened page and the original time. Otherwise an allowed case would move
        // the stored time and shift the cases after it.
        platform.urls.urls.resize(1);
        Store(start.Ticks());
    }
}

TEST_F(ReviewUseCaseTest, AStoredValueThatIsNoTimeCountsAsNone)
{
    // Covers plain words, empty text, digits followed by letters, one tick past the maximum, a
    // negative count and the smallest 64-bit number. None may throw or block the request.
    for (const std::string& bad : { std::string("yesterday"), std::string(""), std::string("12abc"),
             std::to_string(DateTime::MaxTicks + 1), std::to_string(-1), std::string("-9223372036854775808") }) {
        platform.prefs.SetString(ReviewUseCase::ReviewedDateTimeKey, bad);
        EXPECT_TRUE(ReviewUseCase::CanRequestReview()) << bad;
    }
    // Rating then writes a proper time over it.
    ReviewUseCase::RequestReview();
    // The clock has not moved, so the time written is start itself, and zero days later a new
    // request is refused.
    EXPECT_EQ(platform.prefs.GetString(ReviewUseCase::ReviewedDateTimeKey, ""), std::to_string(start.Ticks()));
    EXPECT_FALSE(ReviewUseCase::CanRequestReview());
}

TEST_F(ReviewUseCaseTest, TheNativeRequestOpensThePageWithoutAnyCheck)
{
    // With a time stored just now, RequestReview would open nothing, so two opened pages show that
    // the native path skips the check. It leaves the stored time alone too.
    Store(start.Ticks());
    ReviewUseCase::RequestNativeReview();
    ReviewUseCase::RequestNativeReview();
    EXPECT_EQ(platform.urls.urls, (std::vector<std::string> { StorePage(), StorePage() }));
    EXPECT_EQ(platform.prefs.GetString(ReviewUseCase::ReviewedDateTimeKey, ""), std::to_string(start.Ticks()));
}

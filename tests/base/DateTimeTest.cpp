#include "base/DateTime.h"

#include <gtest/gtest.h>

using Base::DateTime;

TEST(DateTime, UtcNowCountsTicksFromYearOne)
{
    const DateTime now = DateTime::UtcNow();
    EXPECT_EQ(now.GetKind(), DateTime::Kind::Utc);
    // 2020-01-01 and 2100-01-01 in ticks: the clock reads a sensible present.
    EXPECT_GT(now.Ticks(), 637'134'336'000'000'000);
    EXPECT_LT(now.Ticks(), 662'380'416'000'000'000);
    EXPECT_LE(now, DateTime::UtcNow());
    EXPECT_EQ(DateTime(5, DateTime::Kind::Utc), DateTime(5, DateTime::Kind::Local));
}

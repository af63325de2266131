/*
 * Checks that a capturing sink receives lines of several levels while it is alive, and that nested
 * sinks behave like a stack: the outer one captures again only once the inner one is destroyed.
 */
#include "engine/core/CapturingLogSink.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(Log, CaptureSeesEveryLevelAndRestoresThePreviousSink)
{
    CapturingLogSink outer;
    {
        CapturingLogSink inner;
        Log::Info("hello");
        Log::Warning("careful");
        Log::Error("broken: 42");
        EXPECT_EQ(inner.Lines().size(), 3U);
        EXPECT_EQ(inner.Count(LogLevel::Warning), 1U);
        EXPECT_TRUE(inner.Contains(LogLevel::Error, "42"));
        EXPECT_FALSE(inner.Contains(LogLevel::Information, "42"));
    }
    Log::Info("after");
    ASSERT_EQ(outer.Lines().size(), 1U);
    EXPECT_EQ(outer.Lines()[0].message, "after");
}

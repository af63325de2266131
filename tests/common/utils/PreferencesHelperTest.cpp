/*
 * Checks how typed values are kept in a preference store of ints and strings, and what a read
 * gives when the key is absent, the text is malformed or the store fails. The helper's static
 * calls work on the process's current store, so a test first puts its own in that place and later
 * restores the one before. Values are written through the helper and read from the store directly,
 * or the other way round, so that matching mistakes in writing and reading cannot cancel out.
 */
#include "common/utils/PreferencesHelper.h"
#include "engine/core/CapturingLogSink.h"
#include "engine/platform/MemoryPlayerPrefs.h"
#include "engine/platform/PlayerPrefs.h"
#include "support/FailingPlayerPrefs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

using Korvanel::Common::Utils::PreferencesHelper;

namespace {

class PreferencesHelperTest : public ::testing::Test {
protected:
    // SetCurrent returns the store it replaces. TearDown must put that one back before the
    // fixture's own store is destroyed, or the current pointer would dangle.
    void SetUp() override { previous = Engine::PlayerPrefs::SetCurrent(&prefs); }
    void TearDown() override { Engine::PlayerPrefs::SetCurrent(previous); }

    Engine::MemoryPlayerPrefs prefs;
    Engine::IPlayerPrefs* previous = nullptr;
};

} // namespace

TEST_F(PreferencesHelperTest, EncodingsOnTheStore)
{
    PreferencesHelper::SetBool("t", true);
    PreferencesHelper::SetBool("f", false);
    PreferencesHelper::SetLong("neg", -5);
    // Longs are kept as decimal text, which has room for the whole 64-bit range.
    PreferencesHelper::SetLong("max", std::numeric_limits<std::int64_t>::max());
    PreferencesHelper::SetNullableLong("nl", 42);
    PreferencesHelper::SetNullableBool("nb", true);

    // The default of -1 is neither encoding of a bool, so a key that was not written cannot pass
    // for false.
    EXPECT_EQ(prefs.GetInt("t", -1), 1);
    EXPECT_EQ(prefs.GetInt("f", -1), 0);
    EXPECT_EQ(prefs.GetString("neg", ""), "-5");
    EXPECT_EQ(prefs.GetString("max", ""), "9223372036854775807");
    // The nullable setters write the same form as the plain ones, so a key can be read either way.
    EXPECT_EQ(prefs.GetString("nl", ""), "42");
    EXPECT_EQ(prefs.GetInt("nb", -1), 1);

    EXPECT_EQ(PreferencesHelper::GetLong("neg"), -5);
    EXPECT_EQ(PreferencesHelper::GetLong("max"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(PreferencesHelper::GetNullableLong("nl"), 42);
    EXPECT_EQ(PreferencesHelper::GetNullableBool("nb"), true);
    EXPECT_TRUE(PreferencesHelper::GetBool("t"));
    EXPECT_FALSE(PreferencesHelper::GetBool("f"));
}

TEST_F(PreferencesHelperTest, BoolIsTrueOnlyForOne)
{
    // 2 and -1 are not zero, yet they read as false. The nullable getter gives false for them too,
    // not an absent value, because the key exists.
    for (const std::int32_t stored : { 0, 1, 2, -1 }) {
        prefs.SetInt("b", stored);
        EXPECT_EQ(PreferencesHelper::GetBool("b"), stored == 1) << stored;
        EXPECT_EQ(PreferencesHelper::GetNullableBool("b"), stored == 1) << stored;
    }
}

TEST_F(PreferencesHelperTest, AbsentKeysReadNeutral)
{
    Engine::CapturingLogSink log;
    EXPECT_FALSE(PreferencesHelper::GetBool("none"));
    EXPECT_EQ(PreferencesHelper::GetInt("none"), 0);
    EXPECT_EQ(PreferencesHelper::GetLong("none"), 0);
    EXPECT_EQ(PreferencesHelper::GetString("none"), std::nullopt);
    EXPECT_EQ(PreferencesHelper::GetNullableLong("none"), std::nullopt);
    EXPECT_EQ(PreferencesHelper::GetNullableBool("none"), std::nullopt);
    // A missing key is an ordinary case and must not be reported as an error.
    EXPECT_TRUE(log.Lines().empty());

    // An empty text is a value, not an absent string.
    PreferencesHelper::SetString("empty", "");
    EXPECT_EQ(PreferencesHelper::GetString("empty"), std::string());
}

TEST_F(PreferencesHelperTest, NoValueDeletesTheKey)
{
    PreferencesHelper::SetNullableBool("nb", false);
    PreferencesHelper::SetNullableLong("nl", 7);
    // False is stored as a value, so the key exists; that is what sets it apart from no value.
    ASSERT_TRUE(prefs.HasKey("nb"));
    EXPECT_EQ(PreferencesHelper::GetNullableBool("nb"), false);

    PreferencesHelper::SetNullableBool("nb", std::nullopt);
    PreferencesHelper::SetNullableLong("nl", std::nullopt);
    EXPECT_FALSE(prefs.HasKey("nb"));
    EXPECT_FALSE(prefs.HasKey("nl"));
    EXPECT_EQ(PreferencesHelper::GetNullableBool("nb"), std::nullopt);
    // The plain getter cannot tell a deleted key from a stored false; code that needs the
    // difference has to use the nullable one.
    EXPECT_FALSE(PreferencesHelper::GetBool("nb"));

    prefs.SetInt("k", 3);
    PreferencesHelper::DeleteKey("k");
    // The second call finds no key and must pass quietly.
    PreferencesHelper::DeleteKey("k");
    EXPECT_FALSE(prefs.HasKey("k"));
}

TEST_F(PreferencesHelperTest, TextThatIsNotALongReadsZeroAndIsLogged)
{
    // The whole text has to be a number in range: "12x" has a tail, " 5" starts with a space, and
    // the last one has 20 digits where the largest long has 19.
    for (const char* text : { "abc", "", "12x", " 5", "99999999999999999999" }) {
        // A new sink for each text, so the count below belongs to this text alone.
        Engine::CapturingLogSink log;
        prefs.SetString("l", text);
        EXPECT_EQ(PreferencesHelper::GetLong("l"), 0) << text;
        EXPECT_EQ(PreferencesHelper::GetNullableLong("l"), std::nullopt) << text;
        // One error comes from each of the two getters. The plain one then falls back to 0, the
        // nullable one to no value.
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2U) << text;
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "GetLong")) << text;
    }
}

TEST(PreferencesHelperFailing, NoErrorReachesTheCaller)
{
    Engine::FailingPlayerPrefs failing;
    // This test does not use the fixture, so it has to swap the store itself and restore it at the
    // end.
    Engine::IPlayerPrefs* previous = Engine::PlayerPrefs::SetCurrent(&failing);
    Engine::CapturingLogSink log;

    EXPECT_NO_THROW({
        PreferencesHelper::SetBool("k", true);
        PreferencesHelper::SetInt("k", 1);
        PreferencesHelper::SetLong("k", 1);
        PreferencesHelper::SetString("k", "v");
        PreferencesHelper::SetNullableLong("k", 1);
        PreferencesHelper::SetNullableLong("k", std::nullopt);
        PreferencesHelper::SetNullableBool("k", true);
        PreferencesHelper::SetNullableBool("k", std::nullopt);
        PreferencesHelper::DeleteKey("k");
        EXPECT_FALSE(PreferencesHelper::GetBool("k"));
        EXPECT_EQ(PreferencesHelper::GetInt("k"), 0);
        EXPECT_EQ(PreferencesHelper::GetLong("k"), 0);
        EXPECT_EQ(PreferencesHelper::GetString("k"), std::nullopt);
        EXPECT_EQ(PreferencesHelper::GetNullableLong("k"), std::nullopt);
        EXPECT_EQ(PreferencesHelper::GetNullableBool("k"), std::nullopt);
    });
    // Nine writes and deletes plus six reads make 15, so a failing call logs exactly one error,
    // the nullable forms included.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 15U);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "the preference store failed"));

    // The failing store is a local variable, so it must stop being the current one before the test
    // returns.
    Engine::PlayerPrefs::SetCurrent(previous);
}

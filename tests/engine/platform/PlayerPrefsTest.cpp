/*
 * Puts the in-memory and the SQLite player prefs through one shared list of expectations, so that
 * code written against the interface meets the same behaviour on both. The steps run on a single
 * store and build on each other: defaults while it is empty, sets, a change of kind, extremes,
 * deletion, save. SQLite gets a scratch folder, so it starts without earlier values.
 */
#include "engine/platform/MemoryPlayerPrefs.h"
#include "engine/platform/SqlitePlayerPrefs.h"

#include "engine/core/CapturingLogSink.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

using Engine::IPlayerPrefs;

namespace {

// The contract both stores keep.
void ExpectStoreContract(IPlayerPrefs& prefs)
{
    EXPECT_FALSE(prefs.HasKey("level1"));
    EXPECT_EQ(prefs.GetInt("level1", 0), 0);
    EXPECT_EQ(prefs.GetInt("level1", 7), 7);
    EXPECT_EQ(prefs.GetString("level1", "none"), "none");

    prefs.SetInt("level1", 3);
    EXPECT_TRUE(prefs.HasKey("level1"));
    EXPECT_EQ(prefs.GetInt("level1", 0), 3);
    // Another kind reads as the default.
    EXPECT_EQ(prefs.GetFloat("level1", -1.0F), -1.0F);
    EXPECT_EQ(prefs.GetString("level1", "x"), "x");

    // A set of another kind replaces the value and its kind.
    prefs.SetString("level1", "three");
    EXPECT_EQ(prefs.GetInt("level1", 0), 0);
    EXPECT_EQ(prefs.GetString("level1", ""), "three");

    prefs.SetInt("min", std::numeric_limits<std::int32_t>::min());
    prefs.SetInt("max", std::numeric_limits<std::int32_t>::max());
    prefs.SetFloat("volume", 0.1F);
    prefs.SetString("empty", "");
    EXPECT_EQ(prefs.GetInt("min", 0), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(prefs.GetInt("max", 0), std::numeric_limits<std::int32_t>::max());
    // 0.1F has no exact binary form, so exact equality here means the store may not round the
    // value, as printing it with few digits would.
    EXPECT_EQ(prefs.GetFloat("volume", 0.0F), 0.1F);
    EXPECT_TRUE(prefs.HasKey("empty"));
    EXPECT_EQ(prefs.GetString("empty", "default"), "");

    prefs.DeleteKey("level1");
    // Deleting a key that was never set has to pass quietly.
    prefs.DeleteKey("never-set");
    EXPECT_FALSE(prefs.HasKey("level1"));
    EXPECT_EQ(prefs.GetString("level1", "gone"), "gone");
    prefs.Save();
}

} // namespace

TEST(MemoryPlayerPrefs, KeepsTheStoreContract)
{
    Engine::MemoryPlayerPrefs prefs;
    ExpectStoreContract(prefs);
}

TEST(SqlitePlayerPrefs, KeepsTheStoreContract)
{
    const Engine::Testing::ScratchFolder folder;
    Engine::SqlitePlayerPrefs prefs(folder.Path() / "prefs.sqlite3");
    EXPECT_TRUE(prefs.IsPersistent());
    ExpectStoreContract(prefs);
}

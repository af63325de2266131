/*
 * Checks what an installation keeps in the preferences: the date of its first run and a random
 * identifier. Installation and UniqueIdentifierProvider both work on the current
 * Engine::PlayerPrefs, so a test picks the store first and builds them afterwards. A restart is
 * played by closing a SQLite store and opening its file again, and a failing store shows what
 * callers still get when nothing can be kept.
 */
#include "common/persistence/Installation.h"
#include "common/CommonStaticReset.h"
#include "common/persistence/UniqueIdentifierProvider.h"
#include "engine/core/CapturingLogSink.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SqlitePlayerPrefs.h"
#include "support/FailingPlayerPrefs.h"
#include "support/ManualClock.h"
#include "support/ScopedPlatform.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>

using Base::DateTime;
using Korvanel::Common::Install::Impl::Installation;
using Korvanel::Common::Install::Impl::UniqueIdentifierProvider;

namespace {

// A preference store in a file that a test can close and open again, as a restart does.
class RestartableStore {
public:
    explicit RestartableStore(const std::filesystem::path& file)
        : file(file)
    {
        Open();
    }
    // The body runs before the members are destroyed, so the store is no longer current when it is
    // deleted.
    ~RestartableStore() { Engine::PlayerPrefs::SetCurrent(previous); }

    void Restart()
    {
        // The order matters: first the store stops being current, then reset closes it, and only
        // then is the file opened again. Without the reset, the new store would open the file
        // while the old one still had it.
        Engine::PlayerPrefs::SetCurrent(previous);
        store.reset();
        Open();
    }

private:
    void Open()
    {
        store = std::make_unique<Engine::SqlitePlayerPrefs>(file);
        // Restart has put the earlier store back before this runs, so previous never ends up
        // pointing at a store of this class.
        previous = Engine::PlayerPrefs::SetCurrent(store.get());
    }

    std::filesystem::path file;
    std::unique_ptr<Engine::SqlitePlayerPrefs> store;
    Engine::IPlayerPrefs* previous = nullptr;
};

// The members outlive the test body, so the platform's store is still there when a
// RestartableStore in a test puts it back.
class InstallationTest : public ::testing::Test {
protected:
    Engine::Testing::ScopedPlatform platform;
    Engine::Testing::ScratchFolder scratch;
};

} // namespace

TEST_F(InstallationTest, FirstRunRecordsTheDateAndLaterRunsFindIt)
{
    RestartableStore store(scratch.Path() / "prefs.sqlite3");
    const DateTime first(2026, 3, 1, 10, 0, 0, DateTime::Kind::Utc);
    {
        Installation installation(first);
        EXPECT_TRUE(installation.IsNewInstall());
        EXPECT_EQ(installation.UTCInstallDate(), first);
        EXPECT_TRUE(installation.IsPersisted());
    }
    // One run 40 days later and one 3 days earlier, as after a clock set back: neither may replace
    // the recorded date.
    for (const DateTime later : { first.AddDays(40), first.AddDays(-3) }) {
        store.Restart();
        // A time not marked UTC would be ignored, so the kind is set explicitly after the date
        // arithmetic.
        Installation installation(later.SpecifyKind(DateTime::Kind::Utc));
        EXPECT_FALSE(installation.IsNewInstall()) << later.ToIso8601();
        EXPECT_EQ(installation.UTCInstallDate(), first) << later.ToIso8601();
        // Only the ticks are stored, as a decimal text, so the kind has to be supplied again on
        // reading.
        EXPECT_EQ(installation.UTCInstallDate().GetKind(), DateTime::Kind::Utc);
    }
}

TEST_F(InstallationTest, TheDefaultRunIsDatedByTheClock)
{
    Engine::ManualClock clock(DateTime(2026, 5, 17, 8, 30, 0));
    Installation installation;
    EXPECT_TRUE(installation.IsNewInstall());
    EXPECT_EQ(installation.UTCInstallDate(), DateTime(2026, 5, 17, 8, 30, 0));
}

TEST_F(InstallationTest, ATimeNotMarkedUtcRecordsNothing)
{
    for (const DateTime::Kind kind : { DateTime::Kind::Local, DateTime::Kind::Unspecified }) {
        Installation installation(DateTime(2026, 3, 1, 10, 0, 0, kind));
        // Such a time is neither converted nor stored: the run does not count as new, and the date
        // stays at its minimum.
        EXPECT_FALSE(installation.IsNewInstall());
        EXPECT_EQ(installation.UTCInstallDate().Ticks(), DateTime::MinTicks);
        EXPECT_FALSE(installation.IsPersisted());
    }
}

TEST_F(InstallationTest, AnUnreadableDateCountsAsAbsentAndAFailingStoreIsSurvived)
{
    Engine::CapturingLogSink log;
    const DateTime now(2026, 3, 1, 10, 0, 0, DateTime::Kind::Utc);
    // No number, a negative one, and one of twenty digits that is too large for 64 bits. Each is
    // treated as a first run and overwritten with the ticks of now.
    for (const char* stored : { "not a number", "-5", "99999999999999999999" }) {
        platform.prefs.SetString(Installation::PreferencesKeyInstallDate, stored);
        Installation installation(now);
        EXPECT_TRUE(installation.IsNewInstall()) << stored;
        EXPECT_EQ(platform.prefs.GetString(Installation::PreferencesKeyInstallDate, ""), std::to_string(now.Ticks()));
    }
    EXPECT_GE(log.Count(Engine::LogLevel::Error), 3U);

    Engine::FailingPlayerPrefs failing;
    Engine::IPlayerPrefs* previous = Engine::PlayerPrefs::SetCurrent(&failing);
    Installation installation(now);
    // The date is still given for this run although it could not be stored; IsPersisted is what
    // tells the difference.
    EXPECT_EQ(installation.UTCInstallDate(), now);
    EXPECT_FALSE(installation.IsPersisted());
    Engine::PlayerPrefs::SetCurrent(previous);
}

TEST_F(InstallationTest, TheIdentifierIsARandomUuidKeptAcrossRestarts)
{
    // The fixed 4 marks a version 4 (random) UUID, and the 8, 9, a or b after the next hyphen its
    // variant. Only lower-case digits match.
    const std::regex uuid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::string first;
    {
        RestartableStore store(scratch.Path() / "prefs.sqlite3");
        // A missing identifier becomes an empty text, which fails the match below instead of
        // throwing here.
        first = UniqueIdentifierProvider().UniqueIdentifier().value_or("");
        EXPECT_TRUE(std::regex_match(first, uuid)) << first;
        // A new provider object gives the same value, so it comes from the store and not from the
        // object.
        EXPECT_EQ(UniqueIdentifierProvider().UniqueIdentifier(), first);
        store.Restart();
        EXPECT_EQ(UniqueIdentifierProvider().UniqueIdentifier(), first);
    }
    // Another installation (a fresh store) gets another one.
    RestartableStore other(scratch.Path() / "other.sqlite3");
    const std::string second = UniqueIdentifierProvider().UniqueIdentifier().value_or("");
    EXPECT_TRUE(std::regex_match(second, uuid)) << second;
    EXPECT_NE(second, first);
}

TEST_F(InstallationTest, AnIdentifierThatCannotBeStoredIsStillGiven)
{
    Engine::CapturingLogSink log;
    Engine::FailingPlayerPrefs failing;
    Engine::IPlayerPrefs* previous = Engine::PlayerPrefs::SetCurrent(&failing);
    const std::optional<std::string> id = UniqueIdentifierProvider().UniqueIdentifier();
    // The earlier store is put back before the ASSERT below, which would leave the test at once if
    // it failed.
    Engine::PlayerPrefs::SetCurrent(previous);
    ASSERT_TRUE(id.has_value());
    EXPECT_EQ(id->size(), 36U);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "could not be stored"));
}

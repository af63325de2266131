/*
 * Exercises the SQLite-backed preference store against real files in a scratch folder, mostly by
 * writing through one instance, letting it close, and opening a second on the same path to see
 * what survived. Helpers build or alter database files byte by byte, so a test can stage damage, a
 * foreign schema or an unwritable file before or while a store is open. Log capture and the manual
 * clock are not passed to the store, so they are constructed ahead of the work they observe. Scope
 * blocks matter throughout: they decide when a store closes relative to the next read of its file.
 */
#include "engine/platform/SqlitePlayerPrefs.h"

#include "engine/core/CapturingLogSink.h"
#include "support/ManualClock.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>
#include <iostream>
#include <limits>
#include <optional>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

using Base::DateTime;
using Engine::CapturingLogSink;
using Engine::LogLevel;
using Engine::SqlitePlayerPrefs;
namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

void WriteAll(const fs::path& file, const std::string& bytes)
{
    // The temporary stream is destroyed at the end of this statement, which flushes and closes it,
    // so a caller may open the file at once.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<fs::path> FilesIn(const fs::path& folder)
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files.push_back(entry.path().filename());
    // Directory iteration has no specified order; sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

// A database of our own layout that SQLite will find damaged: its second page (the table's
// first) overwritten.
std::string DamagedDatabase(const fs::path& scratch)
{
    {
        SqlitePlayerPrefs prefs(scratch);
        // 200 values of 100 characters come to 20000 bytes, so the file runs well past the second
        // page overwritten below.
        for (int n = 0; n < 200; ++n)
            prefs.SetString("key" + std::to_string(n), std::string(100, 'v'));
    }
    // Read after the block above has closed the store, so the bytes are those of a finished
    // database.
    std::string bytes = ReadAll(scratch);
    for (std::size_t at = 4096; at < 8192 && at < bytes.size(); ++at)
        bytes[at] = static_cast<char>(0xA5);
    return bytes;
}

// A healthy SQLite file whose `prefs` table has a single `name` column: it opens without an SQLite
// error, so only its layout can give it away.
std::string ForeignDatabase(const fs::path& scratch)
{
    sqlite3* db = nullptr;
    sqlite3_open(scratch.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE prefs (name TEXT); INSERT INTO prefs VALUES ('x')", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return ReadAll(scratch);
}

// Makes SQLite open `file` read-only whoever runs the test: the header asks for a newer
// writer than this SQLite (a file mode would not stop root, as in CI). The change counter
// moves too, so a connection already open sees the change at its next write.
void AskForANewerWriter(const fs::path& file)
{
    std::string bytes = ReadAll(file);
    // The SQLite header is 100 bytes long. A failure here leaves this helper alone, not the
    // calling test, and the file stays as it was.
    ASSERT_GE(bytes.size(), 100U);
    // Offset 18 holds the file format write version; SQLite knows 1 and 2, and treats a larger
    // number as read-only.
    bytes[18] = 3;
    // Offset 27 is the low byte of the big-endian change counter. Wrapping from 255 to 0 without a
    // carry is fine, as the value only has to differ.
    bytes[27] = static_cast<char>(bytes[27] + 1);
    WriteAll(file, bytes);
}

// Protects `file` against writing by its mode; false when that does not stop this process.
bool WriteProtect(const fs::path& file)
{
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // The mode alone proves nothing, since root passes this check whatever the mode; asking the
    // system tells the caller whether the case can be tried.
    return ::access(file.c_str(), W_OK) != 0;
}

} // namespace

TEST(SqlitePlayerPrefs, KeepsEveryKindAcrossReopening)
{
    const Engine::Testing::ScratchFolder folder;
    // Neither folder in between exists yet, so opening the store has to create them.
    const fs::path file = folder.Path() / "deeper" / "quillory" / "prefs.sqlite3";
    // Keys and values go in as data, never as SQL.
    const std::string hostile = "x'); DROP TABLE prefs; --";
    {
        SqlitePlayerPrefs prefs(file);
        prefs.SetInt("today", 352);
        prefs.SetInt("level1", 3);
        prefs.SetFloat("volume", 0.75F);
        prefs.SetString("CurrentTheme", "Autumn \"Leaves\" \xE2\x9C\x93");
        prefs.SetString(hostile, hostile);
        prefs.SetInt("gone", 1);
        prefs.DeleteKey("gone");
        // Replaces an integer with a string under the same key; after reopening, asking for the
        // integer must give the default, not the old 3.
        prefs.SetString("level1", "replaced");
    }
    ASSERT_TRUE(fs::exists(file));
    SqlitePlayerPrefs prefs(file);
    EXPECT_TRUE(prefs.IsPersistent());
    EXPECT_EQ(prefs.GetInt("today", 0), 352);
    EXPECT_EQ(prefs.GetString("level1", ""), "replaced");
    EXPECT_EQ(prefs.GetInt("level1", -1), -1);
    // 0.75 is exact in binary, so plain equality holds after the round trip.
    EXPECT_EQ(prefs.GetFloat("volume", 0.0F), 0.75F);
    EXPECT_EQ(prefs.GetString("CurrentTheme", ""), "Autumn \"Leaves\" \xE2\x9C\x93");
    EXPECT_EQ(prefs.GetString(hostile, ""), hostile);
    EXPECT_FALSE(prefs.HasKey("gone"));
}

TEST(SqlitePlayerPrefs, AProcessKilledMidWriteLosesNothingItHadSet)
{
    const Engine::Testing::ScratchFolder folder;
    const fs::path file = folder.Path() / "prefs.sqlite3";
    int acks[2];
    ASSERT_EQ(::pipe(acks), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Writes without end, telling the parent after each set has returned.
        ::close(acks[0]);
        // Opened after the fork, because an SQLite connection must not be carried across one.
        SqlitePlayerPrefs prefs(file);
        for (std::int32_t n = 0;; ++n) {
            // The order fixes what an acknowledgement means: when n arrives, both the counter and
            // key n were set. A kill between the steps can leave the counter one ahead.
            prefs.SetInt("counter", n);
            prefs.SetString("key" + std::to_string(n), std::string(300, 'p'));
            if (::write(acks[1], &n, sizeof n) != sizeof n)
                ::_exit(1);
        }
    }
    ::close(acks[1]);
    // Ends the writer on every way out of the test, once.
    struct Reaper {
        pid_t pid;
        ~Reaper()
        {
            // Zero marks a child already waited for; kill with pid 0 would signal the test's own
            // process group.
            if (pid > 0) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, nullptr, 0);
            }
        }
    } reaper { child };

    std::int32_t last = -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (last < 100) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the writer never got going";
        // Polling for at most a second lets the loop get back to the deadline check, where a bare
        // read could block for good.
        pollfd ready { acks[0], POLLIN, 0 };
        if (::poll(&ready, 1, 1000) <= 0)
            continue;
        std::int32_t n = 0;
        ASSERT_EQ(::read(acks[0], &n, sizeof n), static_cast<ssize_t>(sizeof n));
        last = n;
    }
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The child has been waited for, so its pid may be reused and must not be signalled again.
    reaper.pid = 0;
    EXPECT_TRUE(WIFSIGNALED(status));
    std::int32_t n = 0;
    // Collects acknowledgements still in the pipe at the kill. It ends because both write ends are
    // gone, the parent's closed above and the child's with its death, so read returns 0.
    while (::read(acks[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n))
        last = n;
    ::close(acks[0]);

    CapturingLogSink log;
    SqlitePlayerPrefs prefs(file);
    EXPECT_TRUE(prefs.IsPersistent());
    EXPECT_EQ(log.Count(LogLevel::Error), 0U);
    // The set after the last acknowledgement may or may not have landed; none before it is lost.
    const std::int32_t counter = prefs.GetInt("counter", -1);
    // If the last acknowledgement was 120, the counter is 120, or 121 when the kill came after
    // that set but before its acknowledgement.
    EXPECT_GE(counter, last);
    EXPECT_LE(counter, last + 1);
    for (std::int32_t k = 0; k <= last; ++k)
        ASSERT_EQ(prefs.GetString("key" + std::to_string(k), ""), std::string(300, 'p')) << k;
    // A kill must not be taken for damage, which would have moved the file aside.
    for (const auto& name : FilesIn(folder.Path()))
        EXPECT_EQ(name.string().find("broken"), std::string::npos) << name;
}

TEST(SqlitePlayerPrefs, ADamagedFileIsMovedAsideAndReplaced)
{
    const Engine::Testing::ScratchFolder folder;
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        { "text", std::string(5000, 'q') + "this is not a database\n" },
        { "damaged pages", DamagedDatabase(folder.Path() / "scratch-damaged") },
        { "foreign table", ForeignDatabase(folder.Path() / "scratch-foreign") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = folder.Path() / c.name;
        fs::create_directories(dir);
        const fs::path file = dir / "prefs.sqlite3";
        WriteAll(file, c.bytes);
        {
            // Fixes the time that goes into the set-aside name: 10:15:00 on 18 December 2026
            // becomes 20261218T101500Z.
            const Engine::ManualClock clock(DateTime(2026, 12, 18, 10, 15, 0, DateTime::Kind::Utc));
            CapturingLogSink log;
            SqlitePlayerPrefs prefs(file);
            EXPECT_TRUE(prefs.IsPersistent());
            EXPECT_GE(log.Count(LogLevel::Error), 1U);
            EXPECT_TRUE(log.Contains(LogLevel::Warning, "prefs.sqlite3.broken-20261218T101500Z"));
            prefs.SetInt("level2", 3);
        }
        const fs::path aside = dir / "prefs.sqlite3.broken-20261218T101500Z";
        ASSERT_TRUE(fs::exists(aside));
        // Moving aside keeps the unreadable file byte for byte.
        EXPECT_EQ(ReadAll(aside), c.bytes);
        CapturingLogSink log;
        SqlitePlayerPrefs reopened(file);
        EXPECT_EQ(log.Lines().size(), 0U);
        EXPECT_EQ(reopened.GetInt("level2", 0), 3);
    }
}

TEST(SqlitePlayerPrefs, DamageFoundWhileRunningKeepsEveryValue)
{
    const Engine::Testing::ScratchFolder folder;
    const fs::path file = folder.Path() / "prefs.sqlite3";
    CapturingLogSink log;
    {
        SqlitePlayerPrefs prefs(file);
        prefs.SetInt("level1", 3);
        prefs.SetString("CurrentTheme", "Winter");
        // Something else overwrites the file under the running game.
        WriteAll(file, std::string(8192, 'z'));
        // Nothing of the old database is left on disk by now, so the earlier values found after
        // reopening must have come from the running store.
        prefs.SetInt("level2", 3);
        EXPECT_TRUE(prefs.IsPersistent());
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "damaged"));
    SqlitePlayerPrefs reopened(file);
    EXPECT_EQ(reopened.GetInt("level1", 0), 3);
    EXPECT_EQ(reopened.GetInt("level2", 0), 3);
    EXPECT_EQ(reopened.GetString("CurrentTheme", ""), "Winter");
}

TEST(SqlitePlayerPrefs, WithoutAUsableFolderItKeepsValuesInMemory)
{
    const Engine::Testing::ScratchFolder folder;
    // A plain file where a folder is needed makes the path unusable even for root.
    WriteAll(folder.Path() / "not-a-folder", "x");
    CapturingLogSink log;
    SqlitePlayerPrefs prefs(folder.Path() / "not-a-folder" / "prefs.sqlite3");
    EXPECT_FALSE(prefs.IsPersistent());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "in memory"));
    prefs.SetInt("level1", 3);
    EXPECT_EQ(prefs.GetInt("level1", 0), 3);
    prefs.DeleteKey("level1");
    EXPECT_FALSE(prefs.HasKey("level1"));
}

TEST(SqlitePlayerPrefs, AFileThatCannotBeWrittenIsReadAndChangesStayInMemoryWithOneLogLine)
{
    const Engine::Testing::ScratchFolder folder;
    enum class When { AtOpening, WhileRunning };
    struct Case {
        const char* name;
        When when;
        // Returns false when the protection has no effect on this process, and the case is then
        // skipped.
        bool (*protect)(const fs::path&);
    };
    const Case cases[] = {
        { "newer format", When::AtOpening, [](const fs::path& f) { AskForANewerWriter(f); return true; } },
        { "newer format while running", When::WhileRunning, [](const fs::path& f) { AskForANewerWriter(f); return true; } },
        { "write-protected", When::AtOpening, &WriteProtect },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = folder.Path() / c.name / "prefs.sqlite3";
        {
            SqlitePlayerPrefs prefs(file);
            prefs.SetInt("level1", 3);
            prefs.SetString("CurrentTheme", "Winter");
        }
        // Lets one variable cover both orders: opened before the protection for WhileRunning,
        // after it for AtOpening.
        std::optional<SqlitePlayerPrefs> running;
        if (c.when == When::WhileRunning)
            running.emplace(file);
        if (!c.protect(file)) {
            std::cout << "(" << c.name << " not tried: this process may write any file)\n";
            continue;
        }
        // Taken after protecting, since that step may itself change bytes.
        const std::string before = ReadAll(file);

        CapturingLogSink log;
        SqlitePlayerPrefs& prefs = running ? *running : running.emplace(file);
        // 10000 changes in all, to show that the failure is logged once and not per change.
        for (int n = 0; n < 5000; ++n) {
            prefs.SetInt("today", n);
            prefs.DeleteKey("level1");
        }
        EXPECT_FALSE(prefs.IsPersistent());
        // Fatal on a mismatch, because the next line indexes the first entry.
        ASSERT_EQ(log.Lines().size(), 1U);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
        EXPECT_TRUE(log.Contains(LogLevel::Error, file.string()));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "memory"));
        // What the file held is there, and every change of the run.
        EXPECT_EQ(prefs.GetString("CurrentTheme", ""), "Winter");
        EXPECT_EQ(prefs.GetInt("today", -1), 4999);
        EXPECT_FALSE(prefs.HasKey("level1"));
        // Closes the store before the comparison, so that anything written on closing would show
        // up too.
        running.reset();
        EXPECT_EQ(ReadAll(file), before);
    }
}

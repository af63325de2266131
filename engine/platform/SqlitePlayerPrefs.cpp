/*
 * Keeps preferences in memory and mirrors changes to an SQLite table. Construction runs Open,
 * which calls TryOpen up to twice and moves a damaged file aside in between; TryOpen ends with
 * Load, which fills `values`. Setters go through Write, which updates `values` first and then runs
 * the prepared upsert; DeleteKey follows the same order. A failing statement goes to WriteFailed,
 * which rebuilds the file, drops to memory only or just logs. A null `db` is the mark of memory
 * only, and the prepared statements live no longer than the connection.
 */
#include "engine/platform/SqlitePlayerPrefs.h"

#include "base/DateTime.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DataFolder.h"

#include <sqlite3.h>

#include <cstdio>
#include <limits>
#include <system_error>
#include <utility>

namespace Engine {

namespace {

// The value column has no declared type, so SQLite stores integers, reals and text as they were
// bound; the kind column tells Load how to read them.
constexpr const char* schema = "CREATE TABLE IF NOT EXISTS prefs ("
                               "key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value NOT NULL)";
constexpr const char* upsertSql = "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                                  "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* removeSql = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* selectSql = "SELECT key, kind, value FROM prefs";

constexpr std::string_view kindInt = "int";
constexpr std::string_view kindFloat = "float";
constexpr std::string_view kindString = "string";

bool IsDamage(int code)
{
    // Extended codes carry the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779, and
    // 779 & 0xff gives 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// The file, its folder (no journal can be made) or the database's format refuses writing.
bool IsReadOnly(int code)
{
    return (code & 0xff) == SQLITE_READONLY;
}

std::string Quoted(std::string_view key)
{
    return "\"" + std::string(key) + "\"";
}

std::string BrokenSuffix()
{
    const Base::DateTime now = Clock::UtcNow();
    char text[32];
    std::snprintf(text, sizeof text, ".broken-%04d%02d%02dT%02d%02d%02dZ", now.Year(), now.Month(), now.Day(),
        now.Hour(), now.Minute(), now.Second());
    return text;
}

// The text must be fetched before its length, since sqlite3_column_text may convert the value and
// the byte count then refers to the converted form. The view points into SQLite's memory and lasts
// until the next step or finalize at the latest. NULL gives an empty view.
std::string_view ColumnText(sqlite3_stmt* statement, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text != nullptr ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                           : std::string_view();
}

} // namespace

SqlitePlayerPrefs::SqlitePlayerPrefs(std::filesystem::path file)
    : file(std::move(file))
{
    Open();
}

SqlitePlayerPrefs::~SqlitePlayerPrefs()
{
    Close();
}

void SqlitePlayerPrefs::SetInt(std::string_view key, std::int32_t value)
{
    Write(key, value);
}

void SqlitePlayerPrefs::SetFloat(std::string_view key, float value)
{
    Write(key, value);
}

void SqlitePlayerPrefs::SetString(std::string_view key, std::string_view value)
{
    Write(key, std::string(value));
}

void SqlitePlayerPrefs::DeleteKey(std::string_view key)
{
    // Removed from memory first, so that a Rebuild started by WriteFailed below doesn't write the
    // key back.
    values.DeleteKey(key);
    if (db == nullptr)
        return;
    sqlite3_reset(remove);
    sqlite3_bind_text(remove, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(remove);
    sqlite3_reset(remove);
    if (rc != SQLITE_DONE)
        WriteFailed(rc, "could not delete " + Quoted(key) + " from ");
}

void SqlitePlayerPrefs::Write(std::string_view key, const MemoryPlayerPrefs::Value& value)
{
    // The value is kept for this run even when the disk refuses it, so the game sees what
    // it set; the failure is in the log.
    values.Set(key, value);
    if (db == nullptr || Upsert(key, value))
        return;
    // The reset at the end of Upsert leaves the connection's error as the failed step set it, so
    // the code can still be read here.
    WriteFailed(sqlite3_extended_errcode(db), "could not save " + Quoted(key) + " to ");
}

// Sorts a failed write by its code. Damage leads to a rebuild, which writes back `values` and with
// it the change that failed; a read-only file ends writing; anything else, such as a full disk, is
// logged and the next write tries the file again.
void SqlitePlayerPrefs::WriteFailed(int code, const std::string& what)
{
    if (IsDamage(code)) {
        Rebuild();
        return;
    }
    if (IsReadOnly(code)) {
        // Every later write would fail the same way: stop writing, once, and keep the values
        // in memory.
        Log::Error("PlayerPrefs: " + file.string() + " can no longer be written (" + LastError()
            + "); preferences are kept in memory for the rest of this run");
        Close();
        return;
    }
    Log::Error("PlayerPrefs: " + what + file.string() + ": " + LastError());
}

bool SqlitePlayerPrefs::Upsert(std::string_view key, const MemoryPlayerPrefs::Value& value)
{
    // One statement in autocommit mode: its own transaction, on disk when it returns.
    sqlite3_reset(upsert);
    // sqlite3_reset keeps old bindings, so all three parameters are bound again on each path.
    // SQLITE_TRANSIENT makes SQLite copy the bytes; the kind names live as long as the program and
    // need no copy.
    sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (const auto* integer = std::get_if<std::int32_t>(&value)) {
        sqlite3_bind_text(upsert, 2, kindInt.data(), static_cast<int>(kindInt.size()), SQLITE_STATIC);
        sqlite3_bind_int(upsert, 3, *integer);
    } else if (const auto* real = std::get_if<float>(&value)) {
        sqlite3_bind_text(upsert, 2, kindFloat.data(), static_cast<int>(kindFloat.size()), SQLITE_STATIC);
        sqlite3_bind_double(upsert, 3, static_cast<double>(*real));
    } else {
        const auto& text = std::get<std::string>(value);
        sqlite3_bind_text(upsert, 2, kindString.data(), static_cast<int>(kindString.size()), SQLITE_STATIC);
        sqlite3_bind_text(upsert, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    const int rc = sqlite3_step(upsert);
    sqlite3_reset(upsert);
    return rc == SQLITE_DONE;
}

void SqlitePlayerPrefs::Open()
{
    const std::filesystem::path folder = file.parent_path();
    if (!folder.empty() && !DataFolder::Create(folder)) {
        Log::Error("PlayerPrefs: preferences are kept in memory for this run only");
        return;
    }
    // A damaged file is moved aside after the first attempt, and the second creates a new one. If
    // the move fails, the second attempt meets the same file and the loop runs out into the last
    // message.
    for (int attempt = 0; attempt < 2; ++attempt) {
        switch (TryOpen()) {
        case OpenResult::Opened:
            // Entries read before the damage showed are kept in the fresh file.
            if (attempt > 0 && !values.AllEntries().empty() && !WriteAll())
                Log::Error("PlayerPrefs: cannot write the entries read back to " + file.string());
            return;
        case OpenResult::Damaged:
            Close();
            MoveAside();
            break;
        case OpenResult::ReadOnly:
            // Load has already filled `values`; closing leaves them alone and makes later changes
            // stay in memory.
            Close();
            Log::Error("PlayerPrefs: " + file.string()
                + " cannot be written; its preferences are read, and changes are kept in memory for this run only");
            return;
        case OpenResult::Failed:
            Close();
            Log::Error("PlayerPrefs: preferences are kept in memory for this run only");
            return;
        }
    }
    Log::Error("PlayerPrefs: " + file.string() + " cannot be replaced; preferences are kept in memory for this run only");
}

// Opens the file, checks it, sets up the table, prepares the statements and loads the rows; the
// order matters, as the later steps rely on the earlier ones. The connection may still be open
// after a failure, so the callers run Close on any result but Opened.
SqlitePlayerPrefs::OpenResult SqlitePlayerPrefs::TryOpen()
{
    const int opened = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (opened != SQLITE_OK) {
        Log::Error("PlayerPrefs: cannot open " + file.string() + ": " + LastError());
        return IsDamage(opened) ? OpenResult::Damaged : OpenResult::Failed;
    }
    sqlite3_extended_result_codes(db, 1);
    // Another copy of the game may hold the file for a moment; that is not damage.
    sqlite3_busy_timeout(db, 2000);

    std::string verdict;
    const int checked = sqlite3_exec(
        db, "PRAGMA quick_check",
        [](void* out, int, char** row, char**) {
            // quick_check gives the single row "ok" or one row per problem, of which the first is
            // kept for the log. Returning 0 lets the query go on.
            if (static_cast<std::string*>(out)->empty() && row[0] != nullptr)
                *static_cast<std::string*>(out) = row[0];
            return 0;
        },
        &verdict, nullptr);
    if (checked != SQLITE_OK || verdict != "ok") {
        // A check that ran but did not say "ok" means damage. One that failed with another code,
        // such as a busy file, does not, so that file is left in place.
        const bool damaged = IsDamage(checked) || (checked == SQLITE_OK && verdict != "ok");
        Log::Error("PlayerPrefs: " + file.string() + (damaged ? " is damaged: " : " cannot be read: ")
            + (checked == SQLITE_OK ? verdict : LastError()));
        return damaged ? OpenResult::Damaged : OpenResult::Failed;
    }
    // Known only once the check has read the file: the system may refuse writing it, or its
    // format may be newer than this SQLite writes. Every set would then fail.
    if (sqlite3_db_readonly(db, "main") == 1)
        return Load() ? OpenResult::ReadOnly : OpenResult::Damaged;

    // FULL makes a commit wait until the data is synced to disk. The table has to exist before the
    // upsert and delete statements can be prepared against it.
    const int setUp = sqlite3_exec(db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr) == SQLITE_OK
        ? sqlite3_exec(db, schema, nullptr, nullptr, nullptr)
        : sqlite3_extended_errcode(db);
    if (setUp != SQLITE_OK) {
        Log::Error("PlayerPrefs: cannot set up " + file.string() + ": " + LastError());
        return IsDamage(setUp) ? OpenResult::Damaged : OpenResult::Failed;
    }
    if (sqlite3_prepare_v2(db, upsertSql, -1, &upsert, nullptr) != SQLITE_OK
        || sqlite3_prepare_v2(db, removeSql, -1, &remove, nullptr) != SQLITE_OK) {
        // The table exists with other columns: not one of our files.
        Log::Error("PlayerPrefs: " + file.string() + " has a foreign layout: " + LastError());
        return OpenResult::Damaged;
    }
    return Load() ? OpenResult::Opened : OpenResult::Damaged;
}

// Copies the rows into `values` one by one. On an error midway the rows already read stay there,
// which lets Open write them to the replacement file. A row whose kind and stored type disagree is
// skipped and counted, not treated as damage.
bool SqlitePlayerPrefs::Load()
{
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db, selectSql, -1, &select, nullptr) != SQLITE_OK) {
        Log::Error("PlayerPrefs: " + file.string() + " has a foreign layout: " + LastError());
        return false;
    }
    int skipped = 0;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        const std::string_view key = ColumnText(select, 0);
        const std::string_view kind = ColumnText(select, 1);
        const int type = sqlite3_column_type(select, 2);
        if (kind == kindInt && type == SQLITE_INTEGER) {
            const sqlite3_int64 value = sqlite3_column_int64(select, 2);
            // An int row holding 2147483648 is one above the 32-bit maximum, so it falls through
            // to the skip count rather than wrapping.
            if (value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max()) {
                values.Set(key, static_cast<std::int32_t>(value));
                continue;
            }
        } else if (kind == kindFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
            values.Set(key, static_cast<float>(sqlite3_column_double(select, 2)));
            continue;
        } else if (kind == kindString && type == SQLITE_TEXT) {
            values.Set(key, std::string(ColumnText(select, 2)));
            continue;
        }
        ++skipped;
    }
    sqlite3_finalize(select);
    if (rc != SQLITE_DONE) {
        Log::Error("PlayerPrefs: " + file.string() + " cannot be read: " + std::string(sqlite3_errstr(rc)));
        return false;
    }
    if (skipped > 0)
        Log::Warning("PlayerPrefs: ignored " + std::to_string(skipped) + " unreadable entries in " + file.string());
    return true;
}

void SqlitePlayerPrefs::Close()
{
    // Statements go before their connection. SQLite ignores null pointers in these calls, so this
    // also works after a partial TryOpen or when run twice.
    sqlite3_finalize(upsert);
    sqlite3_finalize(remove);
    upsert = nullptr;
    remove = nullptr;
    sqlite3_close_v2(db);
    db = nullptr;
}

void SqlitePlayerPrefs::MoveAside()
{
    std::string aside = file.string() + BrokenSuffix();
    std::error_code error;
    // Two moves within the same second would collide, so later ones end in -2, -3 and so on. If
    // the test itself fails it returns false, and the rename reports the trouble.
    for (int n = 2; std::filesystem::exists(aside, error); ++n)
        aside = file.string() + BrokenSuffix() + "-" + std::to_string(n);
    std::filesystem::rename(file, aside, error);
    if (error) {
        Log::Error("PlayerPrefs: cannot move " + file.string() + " aside: " + error.message());
        return;
    }
    // A journal left by a crash belongs to the damaged file and must not be played into the
    // fresh one.
    for (const char* companion : { "-journal", "-wal", "-shm" }) {
        const std::filesystem::path from = file.string() + companion;
        if (std::filesystem::exists(from, error))
            std::filesystem::rename(from, aside + companion, error);
    }
    Log::Warning("PlayerPrefs: moved the damaged " + file.string() + " aside as " + aside + "; starting afresh");
}

// Makes one attempt, unlike Open. With the old file gone, Load finds no rows and leaves `values`
// as they are, so WriteAll saves what the game last set.
void SqlitePlayerPrefs::Rebuild()
{
    Log::Error("PlayerPrefs: " + file.string() + " was damaged while in use: " + LastError());
    Close();
    MoveAside();
    if (TryOpen() == OpenResult::Opened && WriteAll())
        return;
    Close();
    Log::Error("PlayerPrefs: preferences are kept in memory for this run only");
}

bool SqlitePlayerPrefs::WriteAll()
{
    // One transaction covers all entries, so the file gets all of them or none. IMMEDIATE takes
    // the write lock here instead of at the first upsert.
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;
    for (const auto& [key, value] : values.AllEntries()) {
        if (!Upsert(key, value)) {
            Log::Error("PlayerPrefs: cannot write back " + Quoted(key) + ": " + LastError());
            // Comes after the message, since it would replace the connection's last error.
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            return false;
        }
    }
    return sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string SqlitePlayerPrefs::LastError() const
{
    return db != nullptr ? sqlite3_errmsg(db) : "out of memory";
}

} // namespace Engine

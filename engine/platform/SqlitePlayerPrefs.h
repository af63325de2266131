#pragma once

#include "engine/platform/IPlayerPrefs.h"
#include "engine/platform/MemoryPlayerPrefs.h"

#include <filesystem>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

// The preference store kept in an SQLite database file, one row per key with its kind.
// Every set and delete is written through at once in its own transaction, so a crash loses
// nothing that was already set; reads come from a copy in memory.
//
// It never throws and never gives up on the game: a file that is not a database, is damaged
// or has a foreign layout is logged, moved aside as "<file>.broken-<UTC time>" and replaced
// by a fresh one (after a damage found while running, with every value known so far
// written back). When no file can be used at all (the folder cannot be made, the disk
// refuses), the error is logged and the store keeps its values in memory for this run. A
// file that can be read but not written gives its values and, logged once, keeps every
// change in memory for this run; so does a file that stops taking writes while running.
class SqlitePlayerPrefs final : public IPlayerPrefs {
public:
    static constexpr std::string_view FileName = "prefs.sqlite3";

    // Opens or creates `file`, creating its folder when missing.
    explicit SqlitePlayerPrefs(std::filesystem::path file);
    ~SqlitePlayerPrefs() override;
    SqlitePlayerPrefs(const SqlitePlayerPrefs&) = delete;
    SqlitePlayerPrefs& operator=(const SqlitePlayerPrefs&) = delete;

    [[nodiscard]] bool HasKey(std::string_view key) override { return values.HasKey(key); }
    [[nodiscard]] std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) override
    {
        return values.GetInt(key, defaultValue);
    }
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue) override
    {
        return values.GetFloat(key, defaultValue);
    }
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue) override
    {
        return values.GetString(key, defaultValue);
    }
    void SetInt(std::string_view key, std::int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    // Everything is on disk already; nothing to do.
    void Save() override { }

    // Whether the values are being kept in the file (false: in memory only, after an error
    // or for a file that cannot be written).
    [[nodiscard]] bool IsPersistent() const { return db != nullptr; }
    [[nodiscard]] const std::filesystem::path& File() const { return file; }

private:
    enum class OpenResult { Opened, ReadOnly, Damaged, Failed };

    void Open();
    OpenResult TryOpen();
    bool Load();
    void Close();
    void MoveAside();
    void Write(std::string_view key, const MemoryPlayerPrefs::Value& value);
    void WriteFailed(int code, const std::string& what);
    // After damage found while running: a fresh file with every value known.
    void Rebuild();
    bool WriteAll();
    [[nodiscard]] bool Upsert(std::string_view key, const MemoryPlayerPrefs::Value& value);
    [[nodiscard]] std::string LastError() const;

    std::filesystem::path file;
    MemoryPlayerPrefs values;
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
};

} // namespace Engine

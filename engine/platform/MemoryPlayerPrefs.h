/*
 * Offers typed access to preferences held as variants: the three setters all go through Set, so a
 * key has one value, of the type last written. Set and AllEntries also let an owner fill the store
 * and read it back without knowing the types beforehand.
 */
#pragma once

#include "engine/platform/IPlayerPrefs.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

// A preference store that lives in memory only: for tests, and as the cache of the file
// store.
class MemoryPlayerPrefs final : public IPlayerPrefs {
public:
    using Value = std::variant<std::int32_t, float, std::string>;
    using Entries = std::map<std::string, Value, std::less<>>;

    [[nodiscard]] bool HasKey(std::string_view key) override;
    [[nodiscard]] std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) override;
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue) override;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue) override;
    void SetInt(std::string_view key, std::int32_t value) override { Set(key, value); }
    void SetFloat(std::string_view key, float value) override { Set(key, value); }
    // The variant holds std::string, not a view, so the store owns its text and the caller's may
    // go away.
    void SetString(std::string_view key, std::string_view value) override { Set(key, std::string(value)); }
    void DeleteKey(std::string_view key) override;
    void Save() override { }

    void Set(std::string_view key, Value value);
    // A reference to the live map, not a snapshot: later changes show through it.
    [[nodiscard]] const Entries& AllEntries() const { return entries; }
    void Clear() { entries.clear(); }

private:
    Entries entries;
};

} // namespace Engine

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Korvanel::Common::Utils {

// How the game's value types are laid onto the preference store (Engine::PlayerPrefs), so
// that what one module writes another reads with the same meaning:
//   bool          integer 1 or 0; reads true only for exactly 1
//   int           integer
//   long          the decimal text, as the store's integers are only 32 bits wide
//   string        string
//   optional      no value is an absent key; a value is stored as the plain type
// Nothing here ever throws: a failing store is logged as an error and read as false, 0,
// none; a setter then leaves the store as the failed call left it.
struct PreferencesHelper {
    static void SetBool(std::string_view key, bool value);
    [[nodiscard]] static bool GetBool(std::string_view key);

    static void SetInt(std::string_view key, std::int32_t value);
    [[nodiscard]] static std::int32_t GetInt(std::string_view key);

    static void SetLong(std::string_view key, std::int64_t value);
    // 0 when absent, and (logged) when the text is not a number that fits.
    [[nodiscard]] static std::int64_t GetLong(std::string_view key);

    static void SetString(std::string_view key, std::string_view value);
    [[nodiscard]] static std::optional<std::string> GetString(std::string_view key);

    static void SetNullableLong(std::string_view key, std::optional<std::int64_t> value);
    [[nodiscard]] static std::optional<std::int64_t> GetNullableLong(std::string_view key);

    static void SetNullableBool(std::string_view key, std::optional<bool> value);
    [[nodiscard]] static std::optional<bool> GetNullableBool(std::string_view key);

    // Whether the key holds anything (flags count as set when their key exists).
    [[nodiscard]] static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
};

} // namespace Korvanel::Common::Utils

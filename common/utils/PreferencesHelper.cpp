/*
 * Reads and writes typed values in the engine's preference store. Each public method wraps its
 * store calls in Guarded, which turns an exception into a log entry and a fallback value. Long
 * values travel as decimal text through ParseLong, and the nullable variants use the presence of
 * the key to tell "no value" from a stored 0 or false.
 */
#include "common/utils/PreferencesHelper.h"

#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"

#include <charconv>
#include <exception>
#include <stdexcept>

namespace Korvanel::Common::Utils {

namespace {

// Asked for at each use and not kept, so a call works on whichever store is current.
Engine::IPlayerPrefs& Store() { return Engine::PlayerPrefs::Current(); }

void LogFailure(std::string_view operation, std::string_view key, std::string_view reason)
{
    Engine::Log::Error("PreferencesHelper." + std::string(operation) + "(\"" + std::string(key)
        + "\") failed: " + std::string(reason));
}

// Runs `body`; any error of the store is logged and `fallback` returned instead.
template <typename T, typename Body>
T Guarded(std::string_view operation, std::string_view key, T fallback, Body body)
{
    try {
        return body();
    } catch (const std::exception& e) {
        LogFailure(operation, key, e.what());
    } catch (...) {
        LogFailure(operation, key, "unknown error");
    }
    return fallback;
}

// For bodies without a result: it reuses the value version with a dummy 0, so the error handling
// exists only once.
template <typename Body>
void Guarded(std::string_view operation, std::string_view key, Body body)
{
    Guarded<int>(operation, key, 0, [&] {
        body();
        return 0;
    });
}

// Accepts a text only if all of it is a number in range. "42" gives 42; "42x" stops at the 'x',
// before the end, and "9223372036854775808" is one too large, so both throw. The callers run
// inside Guarded, which logs the exception.
std::int64_t ParseLong(const std::string& text)
{
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, status] = std::from_chars(text.data(), end, value);
    if (text.empty() || status != std::errc() || stop != end)
        throw std::invalid_argument("\"" + text + "\" is not a 64-bit integer");
    return value;
}

// An absent key is an ordinary nullopt, while a text that does not parse throws and so gets
// logged.
std::optional<std::int64_t> ReadLong(std::string_view key)
{
    if (!Store().HasKey(key))
        return std::nullopt;
    return ParseLong(Store().GetString(key, ""));
}

} // namespace

void PreferencesHelper::SetBool(std::string_view key, bool value)
{
    Guarded("SetBool", key, [&] { Store().SetInt(key, value ? 1 : 0); });
}

bool PreferencesHelper::GetBool(std::string_view key)
{
    return Guarded("GetBool", key, false, [&] { return Store().GetInt(key, 0) == 1; });
}

void PreferencesHelper::SetInt(std::string_view key, std::int32_t value)
{
    Guarded("SetInt", key, [&] { Store().SetInt(key, value); });
}

std::int32_t PreferencesHelper::GetInt(std::string_view key)
{
    return Guarded<std::int32_t>("GetInt", key, 0, [&] { return Store().GetInt(key, 0); });
}

void PreferencesHelper::SetLong(std::string_view key, std::int64_t value)
{
    Guarded("SetLong", key, [&] { Store().SetString(key, std::to_string(value)); });
}

std::int64_t PreferencesHelper::GetLong(std::string_view key)
{
    // Two ways lead to 0: value_or covers the absent key silently, and the fallback covers a
    // failure after logging it.
    return Guarded<std::int64_t>("GetLong", key, 0, [&] { return ReadLong(key).value_or(0); });
}

void PreferencesHelper::SetString(std::string_view key, std::string_view value)
{
    Guarded("SetString", key, [&] { Store().SetString(key, value); });
}

std::optional<std::string> PreferencesHelper::GetString(std::string_view key)
{
    return Guarded<std::optional<std::string>>("GetString", key, std::nullopt,
        [&]() -> std::optional<std::string> {
            // Checked first because the default "" would make an absent key look like a stored
            // empty string.
            if (!Store().HasKey(key))
                return std::nullopt;
            return Store().GetString(key, "");
        });
}

void PreferencesHelper::SetNullableLong(std::string_view key, std::optional<std::int64_t> value)
{
    Guarded("SetNullableLong", key, [&] {
        // Storing "no value" removes the key, which is what GetNullableLong later reads as
        // nullopt.
        if (value)
            Store().SetString(key, std::to_string(*value));
        else
            Store().DeleteKey(key);
    });
}

std::optional<std::int64_t> PreferencesHelper::GetNullableLong(std::string_view key)
{
    return Guarded<std::optional<std::int64_t>>("GetNullableLong", key, std::nullopt, [&] { return ReadLong(key); });
}

void PreferencesHelper::SetNullableBool(std::string_view key, std::optional<bool> value)
{
    Guarded("SetNullableBool", key, [&] {
        if (value)
            Store().SetInt(key, *value ? 1 : 0);
        else
            Store().DeleteKey(key);
    });
}

std::optional<bool> PreferencesHelper::GetNullableBool(std::string_view key)
{
    // The return type is spelled out because the lambda returns both nullopt and a bool, from
    // which none can be deduced.
    return Guarded<std::optional<bool>>("GetNullableBool", key, std::nullopt, [&]() -> std::optional<bool> {
        if (!Store().HasKey(key))
            return std::nullopt;
        return Store().GetInt(key, 0) == 1;
    });
}

bool PreferencesHelper::HasKey(std::string_view key)
{
    // A store that fails reads as not having the key.
    return Guarded<bool>("HasKey", key, false, [&] { return Store().HasKey(key); });
}

void PreferencesHelper::DeleteKey(std::string_view key)
{
    Guarded("DeleteKey", key, [&] {
        if (Store().HasKey(key))
            Store().DeleteKey(key);
    });
}

} // namespace Korvanel::Common::Utils

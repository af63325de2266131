/*
 * Keeps typed preferences in a map and answers with the caller's default when a key is missing or
 * holds another type. Lookups use the string view as it is; a key string is built only for a new
 * entry.
 */
#include "engine/platform/MemoryPlayerPrefs.h"

#include <utility>

namespace Engine {

namespace {

template <typename T>
T Read(const MemoryPlayerPrefs::Entries& entries, std::string_view key, T defaultValue)
{
    const auto it = entries.find(key);
    if (it == entries.end())
        return defaultValue;
    // Types are not converted: after SetInt("volume", 3), GetFloat("volume", 0.5F) gives 0.5,
    // although HasKey is true.
    const T* value = std::get_if<T>(&it->second);
    return value != nullptr ? *value : defaultValue;
}

} // namespace

bool MemoryPlayerPrefs::HasKey(std::string_view key)
{
    return entries.find(key) != entries.end();
}

std::int32_t MemoryPlayerPrefs::GetInt(std::string_view key, std::int32_t defaultValue)
{
    return Read(entries, key, defaultValue);
}

float MemoryPlayerPrefs::GetFloat(std::string_view key, float defaultValue)
{
    return Read(entries, key, defaultValue);
}

std::string MemoryPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue)
{
    return Read(entries, key, std::string(defaultValue));
}

void MemoryPlayerPrefs::DeleteKey(std::string_view key)
{
    const auto it = entries.find(key);
    if (it != entries.end())
        entries.erase(it);
}

void MemoryPlayerPrefs::Set(std::string_view key, Value value)
{
    // Replacing a value may also change its type, after which getters of the old type give their
    // default.
    const auto it = entries.find(key);
    if (it != entries.end())
        it->second = std::move(value);
    else
        entries.emplace(std::string(key), std::move(value));
}

} // namespace Engine

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

// The platform's key-value preference store: string keys, each holding a 32-bit integer, a
// float or a string. A getter returns `defaultValue` when the key is absent or holds
// another kind. Implementations may throw; the typed preferences layer above shields the
// game from that.
class IPlayerPrefs {
public:
    virtual ~IPlayerPrefs() = default;

    [[nodiscard]] virtual bool HasKey(std::string_view key) = 0;
    [[nodiscard]] virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) = 0;
    [[nodiscard]] virtual float GetFloat(std::string_view key, float defaultValue) = 0;
    [[nodiscard]] virtual std::string GetString(std::string_view key, std::string_view defaultValue) = 0;
    // A set replaces whatever the key held, of any kind.
    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    // Makes sure everything set so far is kept.
    virtual void Save() = 0;
};

} // namespace Engine

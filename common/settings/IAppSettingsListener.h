#pragma once

#include "base/Event.h"
#include "engine/platform/JsonValue.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

namespace Korvanel::Common::Settings::API {

// The app's remote settings: top-level keys to values as the JSON reader gives them.
using AppSettings = Engine::JsonValue::Object;

// The settings in force, and word when fresh ones have arrived.
class IAppSettingsListener {
public:
    virtual ~IAppSettingsListener() = default;

    // Raised (sender: the listener, empty arguments) when settings have been received from
    // the store; never for settings read back from an earlier run.
    virtual Base::Event<>& SettingsUpdated() = 0;
    // The settings last received, in this run or an earlier one; empty when none ever were.
    [[nodiscard]] virtual const AppSettings& CurrentSettings() const = 0;

    // The value under a top-level key as T (bool, std::int32_t, std::int64_t, double,
    // std::string, a JSON list or object); T's default (false, 0, empty) when the key is
    // absent, its value is null or not a T. A number is an integer type's only when it is
    // whole and fits.
    template <typename T>
    [[nodiscard]] T Get(std::string_view columnName) const;
};

template <typename T>
T IAppSettingsListener::Get(std::string_view columnName) const
{
    const Engine::JsonValue* value = CurrentSettings().find(std::string(columnName));
    if (value == nullptr)
        return T {};
    if constexpr (std::is_same_v<T, bool>) {
        return value->AsBool() != nullptr && *value->AsBool();
    } else if constexpr (std::is_same_v<T, double>) {
        return value->AsNumber() != nullptr ? *value->AsNumber() : 0.0;
    } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>) {
        const double* number = value->AsNumber();
        // -min is 2^31 or 2^63, exact as a double and just above the largest T.
        constexpr double above = -static_cast<double>(std::numeric_limits<T>::min());
        if (number == nullptr || *number != std::trunc(*number) || *number < static_cast<double>(std::numeric_limits<T>::min())
            || *number >= above)
            return 0;
        return static_cast<T>(*number);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value->AsString() != nullptr ? *value->AsString() : std::string();
    } else if constexpr (std::is_same_v<T, Engine::JsonValue::Array>) {
        return value->AsArray() != nullptr ? *value->AsArray() : T {};
    } else {
        static_assert(std::is_same_v<T, Engine::JsonValue::Object>, "settings hold no values of this type");
        return value->AsObject() != nullptr ? *value->AsObject() : T {};
    }
}

} // namespace Korvanel::Common::Settings::API

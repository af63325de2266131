#pragma once

#include "base/OrderedMap.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

// A decoded JSON document: none (null), a boolean, a number (always a double), a string, a
// list or a string-keyed map. Maps keep their keys in document order.
class JsonValue {
public:
    using Array = std::vector<JsonValue>;
    using Object = Base::OrderedMap<std::string, JsonValue>;
    enum class Type { Null, Bool, Number, String, Array, Object };

    JsonValue() = default;
    // Copying, comparing and destroying go through a nested value level by level with a
    // stack of their own rather than by recursion, so that no depth of nesting can exhaust
    // the program's stack.
    JsonValue(const JsonValue& other);
    JsonValue(JsonValue&& other) noexcept = default;
    JsonValue& operator=(const JsonValue& other);
    JsonValue& operator=(JsonValue&& other) noexcept = default;
    ~JsonValue();

    JsonValue(std::nullptr_t) { }
    JsonValue(bool value)
        : value(value)
    {
    }
    JsonValue(double value)
        : value(value)
    {
    }
    JsonValue(int value)
        : value(static_cast<double>(value))
    {
    }
    JsonValue(const char* text)
        : value(std::string(text))
    {
    }
    JsonValue(std::string text)
        : value(std::move(text))
    {
    }
    JsonValue(std::string_view text)
        : value(std::string(text))
    {
    }
    JsonValue(Array list)
        : value(std::move(list))
    {
    }
    JsonValue(Object map)
        : value(std::move(map))
    {
    }

    [[nodiscard]] Type GetType() const { return static_cast<Type>(value.index()); }
    [[nodiscard]] bool IsNull() const { return GetType() == Type::Null; }

    // The value as the given kind, or nullptr when it is of another kind.
    [[nodiscard]] const bool* AsBool() const { return std::get_if<bool>(&value); }
    [[nodiscard]] const double* AsNumber() const { return std::get_if<double>(&value); }
    [[nodiscard]] const std::string* AsString() const { return std::get_if<std::string>(&value); }
    [[nodiscard]] const Array* AsArray() const { return std::get_if<Array>(&value); }
    [[nodiscard]] Array* AsArray() { return std::get_if<Array>(&value); }
    [[nodiscard]] const Object* AsObject() const { return std::get_if<Object>(&value); }
    [[nodiscard]] Object* AsObject() { return std::get_if<Object>(&value); }

    // The entry `key` of a map, or nullptr (also when this is not a map).
    [[nodiscard]] const JsonValue* Find(std::string_view key) const;

    // Maps are equal when they hold equal values under the same keys, in any order.
    bool operator==(const JsonValue& other) const;

private:
    // A list or map that is not empty.
    [[nodiscard]] bool HasEntries() const;

    std::variant<std::nullptr_t, bool, double, std::string, Array, Object> value;
};

} // namespace Engine

#pragma once

#include "engine/platform/JsonValue.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// The JSON reader and writer. Reading turns objects into string-keyed maps, arrays into
// lists, every number into a double and the literals into booleans or none; writing turns
// such a value back into compact text.
class Json {
public:
    // Documents nested deeper than this are refused, in reading and in writing alike.
    static constexpr std::size_t MaxDepth = 256;

    // The value of `text`, or nothing (with a warning in the log) when it is not one whole
    // JSON document, not UTF-8, or nested too deep. A key given twice keeps its first place
    // and takes the later value.
    [[nodiscard]] static std::optional<JsonValue> Deserialize(std::string_view text);
    // The same without the warning: why the text was refused is put in `problem`, for a
    // caller that reports it in its own words.
    [[nodiscard]] static std::optional<JsonValue> Deserialize(std::string_view text, std::string& problem);
    // Compact JSON text that reads back to an equal value, or nothing (with a warning in
    // the log) when there is none: a string or key that is not UTF-8 (JSON text holds only
    // Unicode, and replacing bytes could even merge two keys into one), or lists and maps
    // nested deeper than the reader accepts. Whole numbers up to 2^53 are written without a
    // fraction ("3", not "3.0"); numbers that are not finite are written as null, as JSON
    // has no form for them.
    [[nodiscard]] static std::optional<std::string> Serialize(const JsonValue& value);
};

} // namespace Engine

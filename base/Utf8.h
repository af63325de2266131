#pragma once

#include <cstddef>
#include <string_view>

namespace Base {

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
class Utf8 {
public:
    // The length in bytes of the well-formed character that starts at `at` (its code point
    // in `codePoint`), or 0 when the bytes there do not form one.
    [[nodiscard]] static std::size_t Decode(std::string_view text, std::size_t at, char32_t& codePoint);
    [[nodiscard]] static bool IsValid(std::string_view text);
};

} // namespace Base

/*
 * Converts the case of identifiers by plain ASCII comparisons, so the result does not depend on
 * the locale.
 */
#include "common/utils/StringExtensions.h"

namespace Korvanel::Common::Utils {

namespace {
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLowerOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }
char ToLower(char c) { return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }
} // namespace

std::string StringExtensions::FirstCharacterToLower(const std::string& str)
{
    if (str.empty() || !IsUpper(str.front()))
        return str;
    std::string result = str;
    result.front() = ToLower(result.front());
    return result;
}

std::string StringExtensions::PascalCaseOrCamelCaseToLowerSnakeCase(const std::string& str)
{
    std::string result;
    // A capital gains an underscore only after a character that is no capital, so at most half the
    // characters add one and this room is enough.
    result.reserve(str.size() + str.size() / 2);
    // "GetURLValue" gives "get_urlvalue": 'U' follows 't', but 'V' follows the capital 'L' and
    // gets no underscore.
    for (std::size_t n = 0; n < str.size(); ++n) {
        // The look-behind reads the original text, so "AB" after "x" gives "x_ab".
        if (n > 0 && IsUpper(str[n]) && IsLowerOrDigit(str[n - 1]))
            result.push_back('_');
        result.push_back(ToLower(str[n]));
    }
    return result;
}

} // namespace Korvanel::Common::Utils

/*
 * Escapes text byte by byte for use in a URL; both public forms share one loop and differ only in
 * how they write a space.
 */
#include "common/utils/UrlEscape.h"

namespace Korvanel::Common::Utils {

namespace {

bool IsUnreserved(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
        || c == '_' || c == '~';
}

std::string Escape(std::string_view text, bool spaceAsPlus)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        if (IsUnreserved(c)) {
            result.push_back(c);
        } else if (c == ' ' && spaceAsPlus) {
            // A literal '+' in the text is not unreserved and becomes "%2B", so it cannot be
            // mistaken for a space.
            result.push_back('+');
        } else {
            // Where char is signed, a byte such as 0xC3 would be negative and index outside
            // digits; as unsigned it gives "%C3".
            const auto byte = static_cast<unsigned char>(c);
            result.push_back('%');
            result.push_back(digits[byte >> 4]);
            result.push_back(digits[byte & 0xF]);
        }
    }
    return result;
}

} // namespace

std::string UrlEscape::Percent(std::string_view text) { return Escape(text, false); }
std::string UrlEscape::Form(std::string_view text) { return Escape(text, true); }

} // namespace Korvanel::Common::Utils

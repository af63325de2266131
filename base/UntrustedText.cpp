/*
 * Copies text into a new string one character at a time, putting a visible escape in place of
 * whatever could break the line or reorder it. Both public methods share one loop and differ only
 * in whether quotes are added and quotes and backslashes escaped. ASCII controls are caught before
 * decoding, since they are valid UTF-8 and would otherwise be copied as they are.
 */
#include "base/UntrustedText.h"

#include "base/Utf8.h"

#include <cstdio>

namespace Base {

namespace {

// Characters that render as nothing but break the line (next line, line and paragraph
// separators) or change the direction of the text around them.
bool IsInvisibleControl(char32_t c)
{
    return (c >= 0x80 && c <= 0x9F) || c == 0x200E || c == 0x200F || (c >= 0x2028 && c <= 0x202E)
        || (c >= 0x2066 && c <= 0x2069);
}

void AppendHex(std::string& out, const char* format, unsigned value)
{
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, format, value);
    out += buffer;
}

std::string Escape(std::string_view text, bool quoting)
{
    std::string out;
    out.reserve(text.size() + 2);
    if (quoting)
        out += '\'';
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        const auto byte = static_cast<unsigned char>(c);
        if (quoting && (c == '\'' || c == '\\')) {
            out += '\\';
            out += c;
            ++at;
            continue;
        }
        if (c == '\n' || c == '\r' || c == '\t') {
            out += c == '\n' ? "\\n" : c == '\r' ? "\\r" : "\\t";
            ++at;
            continue;
        }
        if (byte < 0x20 || byte == 0x7F) {
            AppendHex(out, "\\x%02X", byte);
            ++at;
            continue;
        }
        char32_t codePoint = 0;
        const std::size_t length = Utf8::Decode(text, at, codePoint);
        // Only one byte is skipped, so a valid character right after a bad byte survives: the
        // bytes FF 41 give "\xFF" followed by "A".
        if (length == 0) {
            AppendHex(out, "\\x%02X", byte);
            ++at;
        } else if (IsInvisibleControl(codePoint)) {
            AppendHex(out, "\\u%04X", static_cast<unsigned>(codePoint));
            at += length;
        } else {
            out.append(text.substr(at, length));
            at += length;
        }
    }
    if (quoting)
        out += '\'';
    return out;
}

} // namespace

std::string UntrustedText::Quote(std::string_view text)
{
    return Escape(text, true);
}

std::string UntrustedText::OneLine(std::string_view text)
{
    return Escape(text, false);
}

} // namespace Base

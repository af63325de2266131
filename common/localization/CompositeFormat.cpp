/*
 * Expands numbered placeholders in a text in one pass from left to right. Plain characters and
 * doubled braces are copied, and each item is cut into index, alignment and format part before its
 * argument is appended. The first malformed item ends the pass with a reason and no text, so a
 * caller never gets a half-filled result.
 */
#include "common/localization/CompositeFormat.h"

#include <cstdlib>

namespace Korvanel::Common::Localization {

namespace {

// Characters, not bytes, for the alignment of UTF-8 text.
std::size_t Characters(std::string_view text)
{
    std::size_t count = 0;
    // UTF-8 continuation bytes have the top bits 10 and are not counted, so a two-byte "é" counts
    // once.
    for (const char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

// Reads an optional minus and decimal digits; `value` is left alone on failure. Nine characters at
// most keep the result within 999999999, which fits even a 32-bit long.
bool ReadNumber(std::string_view text, long& value)
{
    if (text.empty() || text.size() > 9)
        return false;
    bool negative = false;
    if (text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
        if (text.empty())
            return false;
    }
    long result = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        result = result * 10 + (c - '0');
    }
    value = negative ? -result : result;
    return true;
}

// Spaces around a number are allowed, so "{ 0 , 5 }" reads like "{0,5}".
std::string Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

} // namespace

CompositeFormat::Result CompositeFormat::Fill(std::string_view format, const std::vector<std::string>& args)
{
    std::string out;
    out.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out.push_back('}');
                ++i;
                continue;
            }
            return { std::nullopt, "a \"}\" at " + std::to_string(i) + " closes nothing" };
        }
        if (c != '{') {
            out.push_back(c);
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out.push_back('{');
            ++i;
            continue;
        }
        // The first "}" ends the item, so "{0}}}" is the argument followed by one literal brace.
        const std::size_t close = format.find('}', i + 1);
        if (close == std::string_view::npos)
            return { std::nullopt, "the \"{\" at " + std::to_string(i) + " is not closed" };
        std::string_view item = format.substr(i + 1, close - i - 1);
        // The format part goes first, so a comma inside it is not taken for an alignment:
        // "{0:#,##0}" leaves "0".
        if (const std::size_t colon = item.find(':'); colon != std::string_view::npos)
            item = item.substr(0, colon);
        std::string_view indexText = item;
        long alignment = 0;
        if (const std::size_t comma = item.find(','); comma != std::string_view::npos) {
            indexText = item.substr(0, comma);
            if (!ReadNumber(Trimmed(item.substr(comma + 1)), alignment))
                return { std::nullopt, "the alignment in \"{" + std::string(item) + "}\" is no number" };
        }
        long index = 0;
        // ReadNumber accepts a minus, so negatives are refused here, before the cast to an
        // unsigned type would make them huge.
        if (!ReadNumber(Trimmed(indexText), index) || index < 0)
            return { std::nullopt, "\"{" + std::string(item) + "}\" names no argument" };
        if (static_cast<std::size_t>(index) >= args.size())
            return { std::nullopt,
                "\"{" + std::to_string(index) + "}\" asks for argument " + std::to_string(index) + " of "
                    + std::to_string(args.size()) };
        const std::string& value = args[static_cast<std::size_t>(index)];
        const std::size_t width = static_cast<std::size_t>(std::labs(alignment));
        const std::size_t length = Characters(value);
        // "abc" in "{0,5}" gets 5 - 3 = 2 spaces in front. A value longer than the width is kept
        // whole, and the test keeps the unsigned subtraction from wrapping.
        const std::size_t padding = width > length ? width - length : 0;
        if (alignment > 0)
            out.append(padding, ' ');
        out += value;
        if (alignment < 0)
            out.append(padding, ' ');
        // The loop's own increment then steps past the closing brace.
        i = close;
    }
    return { std::move(out), {} };
}

} // namespace Korvanel::Common::Localization

/*
 * Tests the escaping that makes arbitrary bytes printable on one line, together with the UTF-8
 * check and decoder. A table gives each input with its quoted and its plain one-line form; the
 * UTF-8 test then lists accepted and refused sequences.
 */
#include "base/UntrustedText.h"
#include "base/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Base::UntrustedText;
using Base::Utf8;

namespace {

// The two expected forms differ beyond the outer quotes: the quoted one also escapes quotes and
// backslashes, which the plain one leaves as they are.
struct Case {
    std::string text;
    std::string quoted;
    std::string oneLine;
};

TEST(UntrustedText, ShowsAnyTextOnOneLineAndExactly)
{
    // The text with a NUL needs an explicit length, because building a string from a bare literal
    // stops at the first NUL. Bytes that form no valid character are escaped one at a time, and
    // the text after them is kept.
    const std::vector<Case> cases = {
        { "plain words.json", "'plain words.json'", "plain words.json" },
        { "", "''", "" },
        { "a\nb\r\tc", "'a\\nb\\r\\tc'", "a\\nb\\r\\tc" },
        { std::string("nul\0end", 7), "'nul\\x00end'", "nul\\x00end" },
        { "\x1B[31mred\x7F", "'\\x1B[31mred\\x7F'", "\\x1B[31mred\\x7F" },
        { "it's a\\b", "'it\\'s a\\\\b'", "it's a\\b" },
        { "caf\xC3\xA9 \xF0\x9F\x98\x80", "'caf\xC3\xA9 \xF0\x9F\x98\x80'", "caf\xC3\xA9 \xF0\x9F\x98\x80" },
        { "bad \xFF\xC3 byte", "'bad \\xFF\\xC3 byte'", "bad \\xFF\\xC3 byte" },
        { "overlong \xC0\x8A", "'overlong \\xC0\\x8A'", "overlong \\xC0\\x8A" },
        // Next line, line separator and a right-to-left override.
        { "x\xC2\x85y\xE2\x80\xA8z\xE2\x80\xAEw", "'x\\u0085y\\u2028z\\u202Ew'", "x\\u0085y\\u2028z\\u202Ew" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quoted);
        EXPECT_EQ(UntrustedText::Quote(c.text), c.quoted);
        EXPECT_EQ(UntrustedText::OneLine(c.text), c.oneLine);
        // What is already safe passes through a second time unchanged.
        EXPECT_EQ(UntrustedText::OneLine(UntrustedText::Quote(c.text)), c.quoted);
    }
}

TEST(Utf8, AcceptsWellFormedCharactersOnly)
{
    for (const std::string good : { "", "ascii", "\xC2\x80", "\xDF\xBF", "\xE0\xA0\x80", "\xED\x9F\xBF",
             "\xEF\xBF\xBD", "\xF0\x90\x80\x80", "\xF4\x8F\xBF\xBF" })
        EXPECT_TRUE(Utf8::IsValid(good)) << good;
    // Lone continuation, overlong forms, surrogates, past U+10FFFF, cut short.
    for (const std::string bad : { "\x80", "\xC0\x80", "\xC1\xBF", "\xE0\x9F\xBF", "\xED\xA0\x80", "\xF0\x8F\xBF\xBF",
             "\xF4\x90\x80\x80", "\xF5\x80\x80\x80", "\xE2\x82", "\xC3", "\xC3(" })
        EXPECT_FALSE(Utf8::IsValid(bad)) << bad;

    char32_t codePoint = 0;
    // The result is the number of bytes used by the character at the given offset, here 4 starting
    // at index 1.
    EXPECT_EQ(Utf8::Decode("a\xF0\x9F\x98\x80", 1, codePoint), 4U);
    EXPECT_EQ(codePoint, U'\U0001F600');
    // An offset at the end of the text has nothing to decode and gives 0.
    EXPECT_EQ(Utf8::Decode("a", 1, codePoint), 0U);
}

} // namespace

/*
 * Decodes one character by checking its lead byte and then each continuation byte, and validates a
 * whole text by stepping through it with the same decoder. A length of 0 means failure, so a
 * caller must test for it before advancing, or its loop would stay on the same byte.
 */
#include "base/Utf8.h"

namespace Base {

std::size_t Utf8::Decode(std::string_view text, std::size_t at, char32_t& codePoint)
{
    if (at >= text.size())
        return 0;
    const auto byte = [&](std::size_t n) { return static_cast<unsigned char>(text[at + n]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    std::size_t length = 0;
    // The second byte's range is narrower after some leads: that is what rules out overlong
    // forms, surrogates and code points past U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1FU;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0FU;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07U;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        // Stray continuation bytes, C0, C1 and everything from F5 up cannot start a character.
        return 0;
    }
    if (text.size() - at < length)
        return 0;
    for (std::size_t n = 1; n < length; ++n) {
        const unsigned char next = byte(n);
        if (next < (n == 1 ? low : 0x80) || next > (n == 1 ? high : 0xBF))
            return 0;
        // Each byte adds six bits: E2 82 AC goes from 2 to 0x82 and then to 0x20AC. If a later
        // byte fails, `codePoint` is left holding a partial value.
        codePoint = (codePoint << 6U) | (next & 0x3FU);
    }
    return length;
}

bool Utf8::IsValid(std::string_view text)
{
    char32_t codePoint = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = Decode(text, at, codePoint);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

} // namespace Base

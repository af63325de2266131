/*
 * Checks that colour channels from 0 to 1 become two hex digits apiece in the order r, g, b, a,
 * and that text is escaped for URLs in form style and in percent style.
 */
#include "common/utils/ColorUtils.h"
#include "common/utils/UrlEscape.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Korvanel::Common::Utils;

namespace {
// ToHex takes this local type too, so it relies on the member names and not on a particular colour
// class.
struct Rgba {
    float r, g, b, a;
};
} // namespace

TEST(ColorUtils, ToHex)
{
    struct Case {
        float r, g, b, a;
        const char* hex;
    };
    // Comparisons with NaN are false, so a plain clamp can let it through; the expected result is
    // 00.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const Case& c : {
             Case { 1, 0, 0, 1, "FF0000FF" },
             Case { 2, -1, 0.5F, 0, "FF008000" },   // clamped; 127.5 goes to the even 128
             // Halves go to the even neighbour: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, 3.5 -> 4.
             Case { 0.5F / 255, 1.5F / 255, 2.5F / 255, 3.5F / 255, "00020204" },
             Case { 0.25F, 0.75F, 0.1F, nan, "40BF1A00" }, // 63.75, 191.25, 25.5 -> 26
         }) {
        EXPECT_EQ(ColorUtils::ToHex(c.r, c.g, c.b, c.a), c.hex) << c.hex;
    }
    EXPECT_EQ(ColorUtils::ToHex(Rgba { 0, 1, 0, 1 }), "00FF00FF");
}

TEST(UrlEscape, KeepsUnreservedAndEscapesTheRest)
{
    EXPECT_EQ(UrlEscape::Form("Korvanel Games"), "Korvanel+Games");
    EXPECT_EQ(UrlEscape::Percent("Korvanel Games"), "Korvanel%20Games");
    EXPECT_EQ(UrlEscape::Percent("1.2.3-beta_x~"), "1.2.3-beta_x~");
    // Escaping works on bytes: the last letter is two bytes in UTF-8 and gives two escapes.
    EXPECT_EQ(UrlEscape::Percent("a&b=c/é"), "a%26b%3Dc%2F%C3%A9");
}

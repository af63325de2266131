/*
 * Compares digests with known values for empty, short and longer input.
 */
#include "common/utils/MD5Helper.h"

#include <gtest/gtest.h>

using Korvanel::Common::Utils::MD5Helper;

TEST(MD5Helper, DigestsAreLowerCaseHexOfTheUtf8Bytes)
{
    // The RFC 1321 test suite, and a text beyond ASCII.
    EXPECT_EQ(MD5Helper::MD5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(MD5Helper::MD5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(MD5Helper::MD5Sum("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
    // These 80 bytes exceed MD5's block of 64, so the state must carry over from one block to the
    // next.
    EXPECT_EQ(MD5Helper::MD5Sum("12345678901234567890123456789012345678901234567890123456789012345678901234567890"),
        "57edf4a22be3c955ac49da2e2107b67a");
    // Written as bytes, so the input does not depend on the encoding of the source.
    EXPECT_EQ(MD5Helper::MD5Sum("\xC3\xA9"), "66ddcd97cfdeabb2f6fb8a999b4bc76f"); // U+00E9
}

/*
 * Checks that a contact needs an address and a subject while the body may be left out, and that
 * app numbers turn into the text that analytics uses.
 */
#include "base/Exceptions.h"
#include "common/app/ContactInfo.h"
#include "common/app/KorvanelGamesAppNumber.h"

#include <gtest/gtest.h>

using namespace Korvanel::Common::App;

TEST(ContactInfo, AddressAndSubjectAreRequired)
{
    const ContactInfo info("support@example.com", "Hello", std::nullopt);
    EXPECT_EQ(info.EmailAddress(), "support@example.com");
    EXPECT_EQ(info.EmailSubject(), "Hello");
    EXPECT_EQ(info.EmailBody(), std::nullopt);

    struct Case {
        std::optional<std::string> address, subject;
        const char* param;
    };
    for (const Case& c : { Case { std::nullopt, std::nullopt, "emailAddress" }, Case { std::nullopt, "s", "emailAddress" },
             Case { "a@example.com", std::nullopt, "emailSubject" } }) {
        try {
            // The body is given in every case, so it can't be the cause of the exception. With
            // address and subject both absent, the address is the one named.
            ContactInfo bad(c.address, c.subject, "body");
            ADD_FAILURE() << "accepted without " << c.param;
        } catch (const Base::ArgumentNullException& e) {
            EXPECT_EQ(e.ParamName(), c.param);
        }
    }
}

TEST(KorvanelGamesAppNumber, NamesForAnalytics)
{
    EXPECT_EQ(ToString(KorvanelGamesAppNumber::Ulmira), "Ulmira");
    EXPECT_EQ(ToString(KorvanelGamesAppNumber::Quillory), "Quillory");
    EXPECT_EQ(static_cast<int>(KorvanelGamesAppNumber::Mobrack), 4);
    // A number without a name comes out as its digits.
    EXPECT_EQ(ToString(static_cast<KorvanelGamesAppNumber>(42)), "42");
}

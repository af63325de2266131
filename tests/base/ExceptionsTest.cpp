/*
 * Confirms that the exceptions can be caught through standard base classes and that a null
 * argument's name is available both directly and quoted in the message.
 */
#include "base/Exceptions.h"

#include <gtest/gtest.h>

#include <string>

TEST(Exceptions, ArgumentNullNamesTheParameter)
{
    try {
        throw Base::ArgumentNullException("arrangement");
    } catch (const std::invalid_argument& e) {
        const auto& null = dynamic_cast<const Base::ArgumentNullException&>(e);
        EXPECT_EQ(null.ParamName(), "arrangement");
        EXPECT_NE(std::string(e.what()).find("'arrangement'"), std::string::npos);
    }
    EXPECT_THROW(throw Base::InvalidOperationException("no"), std::logic_error);
}

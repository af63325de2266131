/*
 * Builds contact details, refusing a missing address or subject.
 */
#include "common/app/ContactInfo.h"

#include "base/Exceptions.h"

namespace Korvanel::Common::App {

namespace {

// Moves the text out of the caller's optional. An empty string passes; only a missing one throws.
std::string Required(std::optional<std::string>& value, const char* name)
{
    if (!value)
        throw Base::ArgumentNullException(name);
    return std::move(*value);
}

} // namespace

// Members initialise in declaration order, so with both missing the address is named.
ContactInfo::ContactInfo(std::optional<std::string> emailAddress, std::optional<std::string> emailSubject,
    std::optional<std::string> emailBody)
    : emailAddress(Required(emailAddress, "emailAddress"))
    , emailSubject(Required(emailSubject, "emailSubject"))
    , emailBody(std::move(emailBody))
{
}

} // namespace Korvanel::Common::App

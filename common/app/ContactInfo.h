#pragma once

#include <optional>
#include <string>

namespace Korvanel::Common::App {

// Where and how a player writes to the maker.
class ContactInfo {
public:
    // Throws Base::ArgumentNullException naming "emailAddress", else "emailSubject", when
    // that one is missing; the body may be missing.
    ContactInfo(std::optional<std::string> emailAddress, std::optional<std::string> emailSubject,
        std::optional<std::string> emailBody);

    [[nodiscard]] const std::string& EmailAddress() const { return emailAddress; }
    [[nodiscard]] const std::string& EmailSubject() const { return emailSubject; }
    [[nodiscard]] const std::optional<std::string>& EmailBody() const { return emailBody; }

private:
    std::string emailAddress;
    std::string emailSubject;
    std::optional<std::string> emailBody;
};

} // namespace Korvanel::Common::App

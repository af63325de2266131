#pragma once

#include "common/app/ContactInfo.h"

#include <optional>
#include <string>
#include <string_view>

namespace Korvanel::Common::InterApp {

// Opens a pre-filled mail to the maker through Engine::Application's open-URL service.
struct EmailHelper {
    // "mailto:<email>?subject=<subject>&body=<body>", the texts percent-encoded (a space as
    // "%20"); a missing subject or body counts as empty. Throws Base::ArgumentNullException
    // ("email") for no address. Whether the mail was handed on: an address that is empty
    // or more than one plain address ("a@b.example?cc=c@d.example"), or a URL the system
    // does not take, is a failure (logged).
    static bool SendEmail(std::optional<std::string_view> email, std::optional<std::string_view> subject,
        std::optional<std::string_view> body);
    static bool SendEmail(const App::ContactInfo& contactInfo);

    // The URL SendEmail opens.
    [[nodiscard]] static std::string MakeURL(
        std::string_view email, std::optional<std::string_view> subject, std::optional<std::string_view> body);
    // "%20" for a space, "%2B" for a plus sign.
    [[nodiscard]] static std::string Escape(std::string_view text);
};

} // namespace Korvanel::Common::InterApp

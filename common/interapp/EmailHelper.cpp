#include "common/interapp/EmailHelper.h"

#include "base/Exceptions.h"
#include "base/UntrustedText.h"
#include "common/utils/UrlEscape.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"

#include <algorithm>

namespace Korvanel::Common::InterApp {

namespace {

// One address, local part and domain, with nothing that would start a header or another
// address in the mail URL.
bool IsOnePlainAddress(std::string_view email)
{
    const std::size_t at = email.find('@');
    if (at == std::string_view::npos || at == 0 || at + 1 == email.size() || email.find('@', at + 1) != std::string_view::npos)
        return false;
    return std::none_of(email.begin(), email.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte >= 0x7F || std::string_view("?&#%,;:<>()[]\\\"/").find(c) != std::string_view::npos;
    });
}

} // namespace

std::string EmailHelper::Escape(std::string_view text)
{
    // Escaped as a form value (a space as '+'), then every '+' as %20: a plus sign of the
    // text is already %2B by then, so only spaces become %20.
    std::string escaped = Utils::UrlEscape::Form(text);
    std::string result;
    result.reserve(escaped.size());
    for (char c : escaped) {
        if (c == '+')
            result += "%20";
        else
            result += c;
    }
    return result;
}

std::string EmailHelper::MakeURL(std::string_view email, std::optional<std::string_view> subject, std::optional<std::string_view> body)
{
    return "mailto:" + std::string(email) + "?subject=" + Escape(subject.value_or("")) + "&body=" + Escape(body.value_or(""));
}

bool EmailHelper::SendEmail(
    std::optional<std::string_view> email, std::optional<std::string_view> subject, std::optional<std::string_view> body)
{
    if (!email)
        throw Base::ArgumentNullException("email");
    if (!IsOnePlainAddress(*email)) {
        Engine::Log::Error("EmailHelper: no mail sent to " + Base::UntrustedText::Quote(*email) + ", which is not one plain address");
        return false;
    }
    if (!Engine::Application::Current().OpenURL(MakeURL(*email, subject, body))) {
        Engine::Log::Error("EmailHelper: the mail to " + std::string(*email) + " could not be opened");
        return false;
    }
    return true;
}

bool EmailHelper::SendEmail(const App::ContactInfo& contactInfo)
{
    const std::optional<std::string>& body = contactInfo.EmailBody();
    return SendEmail(contactInfo.EmailAddress(), contactInfo.EmailSubject(),
        body ? std::optional<std::string_view>(*body) : std::nullopt);
}

} // namespace Korvanel::Common::InterApp

/*
 * Maps the language and country from the proxy to one of the supported culture locales. Both are
 * lowercased before comparing, so "EN" with "GB" gives EN_UK.
 */
#include "common/localization/AndroidCultureLocaleHelper.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace Korvanel::Common::Locale::Impl {

namespace {

std::string Lower(std::string text)
{
    std::transform(
        text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

API::CultureLocale AndroidCultureLocaleHelper::CurrentCultureLocale()
{
    const std::optional<std::string> language = proxy.GetLocaleLanguage();
    const std::optional<std::string> country = proxy.GetLocaleCountry();
    // A failed call and an empty language end the same way, before the language is dereferenced.
    if (!language || language->empty())
        return API::CultureLocale::EN_US;
    const std::string code = Lower(*language);
    if (code == "en") {
        const std::string region = country ? Lower(*country) : std::string();
        return region == "gb" || region == "150" ? API::CultureLocale::EN_UK : API::CultureLocale::EN_US;
    }
    // The country plays no part here: "pt" with "BR" and "pt" with "PT" both give PT.
    if (code == "pt")
        return API::CultureLocale::PT;
    return API::CultureLocale::EN_US;
}

} // namespace Korvanel::Common::Locale::Impl

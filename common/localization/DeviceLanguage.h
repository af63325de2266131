#pragma once

#include <string>
#include <string_view>

namespace Korvanel::Common::Localization {

// The languages a device can be set to. A language's name is its English name ("English",
// "Portuguese"), which is also the name of its text resource.
enum class DeviceLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    ChineseSimplified,
    ChineseTraditional,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hindi,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    Unknown,
};

struct DeviceLanguages {
    [[nodiscard]] static std::string_view Name(DeviceLanguage language);
    // The language of an ISO 639 code as the Java runtime reports it (also its older codes,
    // "iw" and "in"), case-insensitively; the country only tells the two Chinese scripts
    // apart. Unknown for a code not listed.
    [[nodiscard]] static DeviceLanguage FromLocale(std::string_view languageCode, std::string_view countryCode);
    // The device's language: its default locale as the Android runtime reports it; Unknown
    // when the runtime fails (logged) or gives no language.
    [[nodiscard]] static DeviceLanguage Current();
};

} // namespace Korvanel::Common::Localization

/*
 * Translates between the device's locale codes, the DeviceLanguage values and their names. Current
 * asks the Android runtime for the language and country and hands them to FromLocale, which
 * settles Chinese by country and looks other codes up in a table. Name goes the other way, from a
 * value to its text, which LocaleHelper puts into a resource path. Both tables are constant, so
 * the lookups share no changing state.
 */
#include "common/localization/DeviceLanguage.h"

#include "engine/core/Log.h"
#include "engine/platform/AndroidRuntime.h"

#include <algorithm>
#include <cctype>
#include <exception>

namespace Korvanel::Common::Localization {

namespace {

struct Entry {
    DeviceLanguage language;
    std::string_view name;
};

// One entry for each enumerator. LocaleHelper appends these names to "Strings/", so changing a
// spelling here also changes which resource is loaded.
constexpr Entry Names[] = {
    { DeviceLanguage::Afrikaans, "Afrikaans" },
    { DeviceLanguage::Arabic, "Arabic" },
    { DeviceLanguage::Basque, "Basque" },
    { DeviceLanguage::Belarusian, "Belarusian" },
    { DeviceLanguage::Bulgarian, "Bulgarian" },
    { DeviceLanguage::Catalan, "Catalan" },
    { DeviceLanguage::ChineseSimplified, "ChineseSimplified" },
    { DeviceLanguage::ChineseTraditional, "ChineseTraditional" },
    { DeviceLanguage::Czech, "Czech" },
    { DeviceLanguage::Danish, "Danish" },
    { DeviceLanguage::Dutch, "Dutch" },
    { DeviceLanguage::English, "English" },
    { DeviceLanguage::Estonian, "Estonian" },
    { DeviceLanguage::Faroese, "Faroese" },
    { DeviceLanguage::Finnish, "Finnish" },
    { DeviceLanguage::French, "French" },
    { DeviceLanguage::German, "German" },
    { DeviceLanguage::Greek, "Greek" },
    { DeviceLanguage::Hebrew, "Hebrew" },
    { DeviceLanguage::Hindi, "Hindi" },
    { DeviceLanguage::Hungarian, "Hungarian" },
    { DeviceLanguage::Icelandic, "Icelandic" },
    { DeviceLanguage::Indonesian, "Indonesian" },
    { DeviceLanguage::Italian, "Italian" },
    { DeviceLanguage::Japanese, "Japanese" },
    { DeviceLanguage::Korean, "Korean" },
    { DeviceLanguage::Latvian, "Latvian" },
    { DeviceLanguage::Lithuanian, "Lithuanian" },
    { DeviceLanguage::Norwegian, "Norwegian" },
    { DeviceLanguage::Polish, "Polish" },
    { DeviceLanguage::Portuguese, "Portuguese" },
    { DeviceLanguage::Romanian, "Romanian" },
    { DeviceLanguage::Russian, "Russian" },
    { DeviceLanguage::SerboCroatian, "SerboCroatian" },
    { DeviceLanguage::Slovak, "Slovak" },
    { DeviceLanguage::Slovenian, "Slovenian" },
    { DeviceLanguage::Spanish, "Spanish" },
    { DeviceLanguage::Swedish, "Swedish" },
    { DeviceLanguage::Thai, "Thai" },
    { DeviceLanguage::Turkish, "Turkish" },
    { DeviceLanguage::Ukrainian, "Ukrainian" },
    { DeviceLanguage::Vietnamese, "Vietnamese" },
    { DeviceLanguage::Unknown, "Unknown" },
};

struct Code {
    std::string_view code;
    DeviceLanguage language;
};

// Keys must be lowercase, as FromLocale lowercases its input before comparing. Several codes may
// share a language, such as "no", "nb" and "nn" for Norwegian. Chinese has no entry because the
// code alone does not tell which of its two values applies.
constexpr Code Codes[] = {
    { "af", DeviceLanguage::Afrikaans },
    { "ar", DeviceLanguage::Arabic },
    { "eu", DeviceLanguage::Basque },
    { "be", DeviceLanguage::Belarusian },
    { "bg", DeviceLanguage::Bulgarian },
    { "ca", DeviceLanguage::Catalan },
    { "cs", DeviceLanguage::Czech },
    { "da", DeviceLanguage::Danish },
    { "nl", DeviceLanguage::Dutch },
    { "en", DeviceLanguage::English },
    { "et", DeviceLanguage::Estonian },
    { "fo", DeviceLanguage::Faroese },
    { "fi", DeviceLanguage::Finnish },
    { "fr", DeviceLanguage::French },
    { "de", DeviceLanguage::German },
    { "el", DeviceLanguage::Greek },
    { "he", DeviceLanguage::Hebrew },
    { "iw", DeviceLanguage::Hebrew },
    { "hi", DeviceLanguage::Hindi },
    { "hu", DeviceLanguage::Hungarian },
    { "is", DeviceLanguage::Icelandic },
    { "id", DeviceLanguage::Indonesian },
    { "in", DeviceLanguage::Indonesian },
    { "it", DeviceLanguage::Italian },
    { "ja", DeviceLanguage::Japanese },
    { "ko", DeviceLanguage::Korean },
    { "lv", DeviceLanguage::Latvian },
    { "lt", DeviceLanguage::Lithuanian },
    { "no", DeviceLanguage::Norwegian },
    { "nb", DeviceLanguage::Norwegian },
    { "nn", DeviceLanguage::Norwegian },
    { "pl", DeviceLanguage::Polish },
    { "pt", DeviceLanguage::Portuguese },
    { "ro", DeviceLanguage::Romanian },
    { "ru", DeviceLanguage::Russian },
    { "sh", DeviceLanguage::SerboCroatian },
    { "sr", DeviceLanguage::SerboCroatian },
    { "hr", DeviceLanguage::SerboCroatian },
    { "bs", DeviceLanguage::SerboCroatian },
    { "sk", DeviceLanguage::Slovak },
    { "sl", DeviceLanguage::Slovenian },
    { "es", DeviceLanguage::Spanish },
    { "sv", DeviceLanguage::Swedish },
    { "th", DeviceLanguage::Thai },
    { "tr", DeviceLanguage::Turkish },
    { "uk", DeviceLanguage::Ukrainian },
    { "vi", DeviceLanguage::Vietnamese },
};

// The unsigned char parameter matters: std::tolower is undefined for negative values other than
// EOF, which a plain char could hold.
std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::transform(
        lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

} // namespace

// The views point at string literals, so they stay valid for the whole run and callers need not
// copy them.
std::string_view DeviceLanguages::Name(DeviceLanguage language)
{
    for (const Entry& entry : Names) {
        if (entry.language == language)
            return entry.name;
    }
    // Reached only for a value outside the enumerators, such as one cast from an integer.
    return "Unknown";
}

// Codes are matched whole, so "EN" finds English but "en-US" finds nothing; the country has to
// come as its own argument.
DeviceLanguage DeviceLanguages::FromLocale(std::string_view languageCode, std::string_view countryCode)
{
    const std::string language = Lower(languageCode);
    if (language == "zh") {
        const std::string country = Lower(countryCode);
        // "zh" with "TW" gives ChineseTraditional, while "zh" with "CN", or with no country, gives
        // ChineseSimplified.
        const bool traditional = country == "tw" || country == "hk" || country == "mo";
        return traditional ? DeviceLanguage::ChineseTraditional : DeviceLanguage::ChineseSimplified;
    }
    for (const Code& code : Codes) {
        if (code.code == language)
            return code.language;
    }
    return DeviceLanguage::Unknown;
}

// Asks the runtime on each call and caches nothing, so a caller that needs a steady answer must
// keep the result, as LocaleHelper does.
DeviceLanguage DeviceLanguages::Current()
{
    // Both locale reads are inside the try: a failure to get the country also gives Unknown, even
    // when the language was read and would not have needed it.
    try {
        Engine::IAndroidRuntime& runtime = Engine::AndroidRuntime::Current();
        const std::string language = runtime.DefaultLocaleLanguage();
        return FromLocale(language, runtime.DefaultLocaleCountry());
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("DeviceLanguages: the device's language is not known: ") + e.what());
    }
    return DeviceLanguage::Unknown;
}

} // namespace Korvanel::Common::Localization

/*
 * Loads one language's key-to-text table at construction and answers lookups from it. The
 * constructor sets the language, tries its resource and falls back to the default one. GetText
 * then reads the table, and Format runs the text it gets through CompositeFormat.
 */
#include "common/localization/LocaleHelper.h"

#include "common/localization/CompositeFormat.h"
#include "common/localization/LocalizedFileNotFoundException.h"
#include "engine/core/Log.h"
#include "engine/platform/Json.h"
#include "engine/platform/Resources.h"

namespace Korvanel::Common::Localization {

LocaleHelper::LocaleHelper()
    : LocaleHelper(DeviceLanguages::Current())
{
}

LocaleHelper::LocaleHelper(DeviceLanguage deviceLanguage)
{
    SetCurrentSystemLanguage(deviceLanguage);
    try {
        LoadLanguage(currentLanguage);
    } catch (const LocalizedFileNotFoundException& e) {
        Engine::Log::Info(e.what());
        // There is no stack to show; where the failure was raised stands in for it.
        Engine::Log::Info(
            "   at Korvanel::Common::Localization::LocaleHelper::LoadLanguage(\"" + currentLanguage + "\")");
        // The reported language changes along with the texts, so CurrentSystemLanguage names what
        // was asked for last, not the device's own language. This second load is outside the try,
        // so its exception reaches the caller.
        SetCurrentSystemLanguage(DefaultLanguage);
        LoadLanguage(currentLanguage);
    }
}

// Sets the value and its name together, as the two must agree.
void LocaleHelper::SetCurrentSystemLanguage(DeviceLanguage language)
{
    currentSystemLanguage = language;
    currentLanguage = std::string(DeviceLanguages::Name(language));
}

void LocaleHelper::LoadLanguage(const std::string& name)
{
    const auto resource = Engine::Resources::Current().LoadText("Strings/" + name);
    if (!resource)
        throw LocalizedFileNotFoundException("Localized string file '" + name + "' not found!");
    const std::optional<Engine::JsonValue> document = Engine::Json::Deserialize(resource->Text());
    const Engine::JsonValue::Object* members = document ? document->AsObject() : nullptr;
    // A resource that exists but holds no JSON object leaves the table empty without falling back;
    // GetText then returns the keys.
    if (members == nullptr)
        return;
    for (const auto& [key, value] : *members) {
        if (const std::string* text = value.AsString())
            localizedStrings.insert_or_assign(key, *text);
        else
            Engine::Log::Warning("LocaleHelper: \"" + key + "\" in Strings/" + name + " is not a text; skipped");
    }
}

std::string LocaleHelper::GetText(std::string_view str) const
{
    const auto found = localizedStrings.find(str);
    return found != localizedStrings.end() ? found->second : std::string(str);
}

std::string LocaleHelper::Format(std::string_view fmt, const std::vector<std::string>& args) const
{
    // An untranslated `fmt` comes back as itself and is still filled, so a key such as "{0} of
    // {1}" works without an entry.
    const std::string format = GetText(fmt);
    CompositeFormat::Result result = CompositeFormat::Fill(format, args);
    if (result.text)
        return std::move(*result.text);
    Engine::Log::Error("LocaleHelper.Format(\"" + format + "\"): " + result.error);
    return format;
}

} // namespace Korvanel::Common::Localization

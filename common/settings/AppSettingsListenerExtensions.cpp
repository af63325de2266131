/*
 * Reads the framework's entries out of the current settings, checking for a missing value or a
 * wrong kind at each step, so that bad data reads as absent. IsUseCaseEnabled builds on
 * GetUseCase, whose result points into the settings and must not be kept once newer ones replace
 * them.
 */
#include "common/settings/AppSettingsListenerExtensions.h"

namespace Korvanel::Common::Settings::Impl {

using Engine::JsonValue;

const JsonValue::Object* AppSettingsListenerExtensions::GetUseCase(
    const API::IAppSettingsListener& appSettings, std::string_view useCaseName)
{
    const JsonValue* list = appSettings.CurrentSettings().find(std::string(UseCasesKey));
    if (list == nullptr || list->AsArray() == nullptr)
        return nullptr;
    // The whole list is checked before names are compared, so one stray number hides even a
    // matching entry ahead of it.
    for (const JsonValue& entry : *list->AsArray()) {
        if (entry.AsObject() == nullptr)
            return nullptr;
    }
    for (const JsonValue& entry : *list->AsArray()) {
        const JsonValue* name = entry.Find("name");
        if (name != nullptr && name->AsString() != nullptr && *name->AsString() == useCaseName)
            return entry.AsObject();
    }
    return nullptr;
}

bool AppSettingsListenerExtensions::IsUseCaseEnabled(const API::IAppSettingsListener& appSettings, std::string_view useCaseName)
{
    // The first entry of that name decides; a later duplicate with "enabled" true is not looked
    // at.
    const JsonValue::Object* useCase = GetUseCase(appSettings, useCaseName);
    if (useCase == nullptr)
        return false;
    const JsonValue* enabled = useCase->find("enabled");
    return enabled != nullptr && enabled->AsBool() != nullptr && *enabled->AsBool();
}

std::vector<std::string> AppSettingsListenerExtensions::GetProductsIds(const API::IAppSettingsListener& appSettings)
{
    const JsonValue* list = appSettings.CurrentSettings().find(std::string(ProductsIdsKey));
    if (list == nullptr || list->AsArray() == nullptr)
        return {};
    std::vector<std::string> ids;
    ids.reserve(list->AsArray()->size());
    for (const JsonValue& entry : *list->AsArray()) {
        // One wrong element drops the whole list: ["a", 3] gives no identifiers, not "a" alone.
        if (entry.AsString() == nullptr)
            return {};
        ids.push_back(*entry.AsString());
    }
    return ids;
}

} // namespace Korvanel::Common::Settings::Impl

#pragma once

#include "common/settings/IAppSettingsListener.h"

#include <string>
#include <string_view>
#include <vector>

namespace Korvanel::Common::Settings::Impl {

// The framework's own entries of the settings: switches of use cases ("use_cases", a list
// of objects with "name" and "enabled") and product identifiers ("products_ids", a list of
// texts). They never throw.
struct AppSettingsListenerExtensions {
    static constexpr std::string_view UseCasesKey = "use_cases";
    static constexpr std::string_view ProductsIdsKey = "products_ids";

    // The first object of "use_cases" whose "name" is `useCaseName` (exactly); null when the
    // list is missing, holds something other than objects, or has no such entry.
    [[nodiscard]] static const Engine::JsonValue::Object* GetUseCase(
        const API::IAppSettingsListener& appSettings, std::string_view useCaseName);
    // Only when that object's "enabled" is the boolean true.
    [[nodiscard]] static bool IsUseCaseEnabled(const API::IAppSettingsListener& appSettings, std::string_view useCaseName);
    // Empty when the entry is missing or not a list of texts only.
    [[nodiscard]] static std::vector<std::string> GetProductsIds(const API::IAppSettingsListener& appSettings);
};

} // namespace Korvanel::Common::Settings::Impl

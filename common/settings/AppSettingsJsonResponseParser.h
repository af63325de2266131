#pragma once

#include "common/app/DeviceType.h"
#include "common/settings/Platform.h"
#include "engine/platform/JsonValue.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korvanel::Common::Settings::Impl::Http {

// Reduces a settings document to the entries for one platform and device kind: the
// top-level entries, those of the platform's object ("android" or "ios") and those of the
// device's object inside it ("phone" or "tablet"); the other platform's and device's
// objects are left out. Where two entries share a key the first one visited stays, except
// that lists are joined; objects are visited in document order, outer entries first.
class AppSettingsJsonResponseParser {
public:
    // A tablet reads "tablet"; every other device type (phablets included) reads "phone".
    AppSettingsJsonResponseParser(Platform platform, App::DeviceType device);

    // The reduced entries, or none when the response is no settings document: empty, not
    // JSON, not an object, or with a platform or device entry that is not an object.
    // `problem` then says why (it may quote the response).
    [[nodiscard]] std::optional<Engine::JsonValue::Object> Parse(std::string_view jsonResponse, std::string& problem) const;

private:
    [[nodiscard]] static bool Contains(const std::vector<std::string>& names, const std::string& name);

    std::vector<std::string> platformsToAdd;
    std::vector<std::string> platformsToIgnore;
    std::vector<std::string> devicesToAdd;
    std::vector<std::string> devicesToIgnore;
};

} // namespace Korvanel::Common::Settings::Impl::Http

/*
 * Merges a settings document into one flat set of entries for a single platform and device kind.
 * The constructor fixes which keys are opened and which are dropped; Parse walks up to three
 * levels by those lists and passes the remaining entries to Add, which settles clashes. A wrongly
 * shaped document yields no entries at all, even when some were already merged.
 */
#include "common/settings/AppSettingsJsonResponseParser.h"

#include "engine/platform/Json.h"

#include <algorithm>

namespace Korvanel::Common::Settings::Impl::Http {

using Engine::JsonValue;

namespace {

// The first entry of a key stays, but a list meets a list by taking its elements after its
// own.
void Add(JsonValue::Object& result, const std::string& key, const JsonValue& value)
{
    const JsonValue* existing = result.find(key);
    if (existing == nullptr) {
        result.set(key, value);
        return;
    }
    if (existing->AsArray() == nullptr || value.AsArray() == nullptr)
        return;
    // Joined in a copy, since the found list is read-only and lives inside the result being
    // changed. A list [1, 2] already there and [2, 3] arriving give [1, 2, 2, 3]; duplicates stay.
    JsonValue joined = *existing;
    joined.AsArray()->insert(joined.AsArray()->end(), value.AsArray()->begin(), value.AsArray()->end());
    result.set(key, std::move(joined));
}

} // namespace

AppSettingsJsonResponseParser::AppSettingsJsonResponseParser(Platform platform, App::DeviceType device)
{
    // A platform other than Android counts as iOS here.
    const bool android = platform == Platform::Android;
    platformsToAdd = { android ? "android" : "ios" };
    platformsToIgnore = { android ? "ios" : "android" };
    const bool tablet = device == App::DeviceType::Tablet;
    devicesToAdd = { tablet ? "tablet" : "phone" };
    devicesToIgnore = { tablet ? "phone" : "tablet" };
}

bool AppSettingsJsonResponseParser::Contains(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::optional<JsonValue::Object> AppSettingsJsonResponseParser::Parse(std::string_view jsonResponse, std::string& problem) const
{
    if (jsonResponse.empty()) {
        problem = "the document is empty";
        return std::nullopt;
    }
    std::string reading;
    const auto document = Engine::Json::Deserialize(jsonResponse, reading);
    if (!document) {
        problem = "the document is not JSON: " + reading;
        return std::nullopt;
    }
    if (document->AsObject() == nullptr) {
        problem = "the document is not a JSON object";
        return std::nullopt;
    }
    JsonValue::Object result;
    for (const auto& [key, value] : *document->AsObject()) {
        // Skipped before its shape is looked at, so a malformed entry for the other platform does
        // not fail the document.
        if (Contains(platformsToIgnore, key))
            continue;
        if (!Contains(platformsToAdd, key)) {
            Add(result, key, value);
            continue;
        }
        if (value.AsObject() == nullptr) {
            problem = "the entry \"" + key + "\" is not an object";
            return std::nullopt;
        }
        // Only at this level do the device names have a meaning; a top-level "phone" or "tablet"
        // is an ordinary entry.
        for (const auto& [platformKey, platformValue] : *value.AsObject()) {
            if (Contains(devicesToIgnore, platformKey))
                continue;
            if (!Contains(devicesToAdd, platformKey)) {
                Add(result, platformKey, platformValue);
                continue;
            }
            if (platformValue.AsObject() == nullptr) {
                problem = "the entry \"" + key + "\".\"" + platformKey + "\" is not an object";
                return std::nullopt;
            }
            for (const auto& [deviceKey, deviceValue] : *platformValue.AsObject())
                Add(result, deviceKey, deviceValue);
        }
    }
    return result;
}

} // namespace Korvanel::Common::Settings::Impl::Http

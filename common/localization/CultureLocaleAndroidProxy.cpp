/*
 * Reads the default locale's language and country through the engine's Android runtime. Both
 * getters go through one guard that turns an exception into an empty optional.
 */
#include "common/localization/CultureLocaleAndroidProxy.h"

#include "engine/core/Log.h"
#include "engine/platform/AndroidRuntime.h"

#include <exception>

namespace Korvanel::Common::Locale::Impl {

namespace {

// The runtime is fetched inside the try, so a failure to get it is handled like a failed call.
// `what` serves only to name the getter in the log.
template <typename Call>
std::optional<std::string> Guarded(const char* what, Call call)
{
    try {
        return call(Engine::AndroidRuntime::Current());
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("CultureLocaleAndroidProxy.") + what + " failed: " + e.what());
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> CultureLocaleAndroidProxy::GetLocaleLanguage()
{
    return Guarded(
        "GetLocaleLanguage", [](Engine::IAndroidRuntime& runtime) { return runtime.DefaultLocaleLanguage(); });
}

std::optional<std::string> CultureLocaleAndroidProxy::GetLocaleCountry()
{
    return Guarded("GetLocaleCountry", [](Engine::IAndroidRuntime& runtime) { return runtime.DefaultLocaleCountry(); });
}

} // namespace Korvanel::Common::Locale::Impl

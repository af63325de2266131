/*
 * Splits the configured locale name into language and country once, in the constructor, so later
 * locale queries return stored strings. The orientation and the architecture are instead read at
 * each call, from the screen and from uname. LocaleFromEnvironment is static, so its result can go
 * into the settings before an object exists.
 */
#include "engine/platform/DesktopAndroidRuntime.h"

#include "engine/platform/Application.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace Engine {

DesktopAndroidRuntime::DesktopAndroidRuntime(Settings settings, const Screen& screen)
    : installedPackages(std::move(settings.installedPackages))
    , screen(screen)
{
    // "language[_COUNTRY][.codeset][@modifier]", cased as Java gives them.
    const std::string& name = settings.locale;
    // "pt_BR.UTF-8" is cut to "pt_BR", then split into "pt" and "BR". Without '.' or '@', end is
    // npos and substr keeps the whole name.
    const std::size_t end = name.find_first_of(".@");
    const std::string tag = name.substr(0, end);
    const std::size_t underscore = tag.find('_');
    language = tag.substr(0, underscore);
    country = underscore == std::string::npos ? "" : tag.substr(underscore + 1);
    // The codeset is already gone, so "C.UTF-8" lands here too.
    if (language.empty() || language == "C" || language == "POSIX") {
        language = "en";
        country.clear();
    }
    std::transform(language.begin(), language.end(), language.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::transform(country.begin(), country.end(), country.begin(),
        [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
}

std::string DesktopAndroidRuntime::LocaleFromEnvironment()
{
    for (const char* variable : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        const char* value = std::getenv(variable);
        // A variable set to an empty string counts as unset and the next one is tried.
        if (value != nullptr && *value != '\0')
            return value;
    }
    return "";
}

bool DesktopAndroidRuntime::IsPackageInstalled(std::string_view packageName)
{
    return !packageName.empty()
        && std::find(installedPackages.begin(), installedPackages.end(), packageName) != installedPackages.end();
}

int DesktopAndroidRuntime::ConfigurationOrientation()
{
    return screen.Orientation() == ScreenOrientation::Landscape ? ORIENTATION_LANDSCAPE : ORIENTATION_PORTRAIT;
}

std::string DesktopAndroidRuntime::AppVersionName()
{
    return std::string(Application::BuildVersion());
}

std::optional<std::string> DesktopAndroidRuntime::SystemProperty(std::string_view name)
{
    if (name == "os.arch") {
        utsname machine {};
        if (uname(&machine) == 0)
            return std::string(machine.machine);
    }
    return std::nullopt;
}

} // namespace Engine

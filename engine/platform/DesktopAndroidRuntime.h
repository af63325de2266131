#pragma once

#include "engine/platform/IAndroidRuntime.h"
#include "engine/platform/Screen.h"

#include <string>
#include <vector>

namespace Engine {

// Answers the Android runtime's calls on a desktop: the locale from the environment, the
// packages the settings list as installed, rotation 0 with the orientation of the
// screen, this build's version and the machine's architecture. A desktop window has no
// status bar to show, so that call changes nothing.
class DesktopAndroidRuntime final : public IAndroidRuntime {
public:
    struct Settings {
        // A POSIX locale name such as "pt_BR.UTF-8"; "C", "POSIX" or empty mean English.
        std::string locale;
        // Package names to report as installed.
        std::vector<std::string> installedPackages;
    };

    // `screen` is read at each call and must outlive this object.
    DesktopAndroidRuntime(Settings settings, const Screen& screen);

    // The locale of the environment: LC_ALL, else LC_MESSAGES, else LANG.
    static std::string LocaleFromEnvironment();

    std::string DefaultLocaleLanguage() override { return language; }
    std::string DefaultLocaleCountry() override { return country; }
    bool IsPackageInstalled(std::string_view packageName) override;
    int DisplayRotation() override { return ROTATION_0; }
    int ConfigurationOrientation() override;
    std::string AppVersionName() override;
    std::optional<std::string> SystemProperty(std::string_view name) override;
    void ShowStatusBar() override { }

private:
    std::string language;
    std::string country;
    std::vector<std::string> installedPackages;
    const Screen& screen;
};

} // namespace Engine

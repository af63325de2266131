/*
 * Stands in for the Android side so that code depending on locale, rotation, packages or version
 * can run without a device. A test sets the public fields and passes the object on; the overrides
 * answer from those fields, after going through one shared gate that counts the call and may
 * throw. Fields can be changed between calls, since they are read anew each time.
 */
#pragma once

#include "engine/platform/AndroidRuntimeException.h"
#include "engine/platform/IAndroidRuntime.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Testing {

// An Android runtime whose answers a test sets; with `failing` on, every call throws as a
// broken Java bridge would.
class FakeAndroidRuntime final : public IAndroidRuntime {
public:
    std::string language = "en";
    std::string country = "US";
    std::vector<std::string> installedPackages;
    int rotation = ROTATION_0;
    int orientation = ORIENTATION_PORTRAIT;
    std::string versionName = "1.0.0";
    // Set to nullopt to play a device that does not report the property.
    std::optional<std::string> osArch = "aarch64";
    bool failing = false;
    int statusBarShown = 0;
    // Includes calls that ended in an exception.
    int calls = 0;

    std::string DefaultLocaleLanguage() override { return Answer(language); }
    std::string DefaultLocaleCountry() override { return Answer(country); }
    bool IsPackageInstalled(std::string_view packageName) override
    {
        Call();
        return std::find(installedPackages.begin(), installedPackages.end(), packageName) != installedPackages.end();
    }
    int DisplayRotation() override { return Answer(rotation); }
    int ConfigurationOrientation() override { return Answer(orientation); }
    std::string AppVersionName() override { return Answer(versionName); }
    std::optional<std::string> SystemProperty(std::string_view name) override
    {
        Call();
        // Names other than "os.arch" count as unset.
        return name == "os.arch" ? osArch : std::nullopt;
    }
    void ShowStatusBar() override
    {
        Call();
        // Reached only if the call did not throw, so failed requests are not counted here.
        ++statusBarShown;
    }

private:
    void Call()
    {
        // Raised before the failure check, so a test can also count attempts and retries.
        ++calls;
        if (failing)
            throw AndroidRuntimeException("java.lang.RuntimeException: fake runtime set to fail");
    }
    template <typename T>
    T Answer(const T& value)
    {
        Call();
        return value;
    }
};

} // namespace Engine::Testing

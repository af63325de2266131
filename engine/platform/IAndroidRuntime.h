#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// The calls the common layer makes into the Android Java runtime. Any of them may throw
// AndroidRuntimeException, as the Java side may fail; callers guard every call.
class IAndroidRuntime {
public:
    // Android's configuration orientations and display rotations.
    static constexpr int ORIENTATION_PORTRAIT = 1;
    static constexpr int ORIENTATION_LANDSCAPE = 2;
    static constexpr int ROTATION_0 = 0;
    static constexpr int ROTATION_90 = 1;
    static constexpr int ROTATION_180 = 2;
    static constexpr int ROTATION_270 = 3;

    virtual ~IAndroidRuntime() = default;

    // java.util.Locale.getDefault().getLanguage(), e.g. "en".
    virtual std::string DefaultLocaleLanguage() = 0;
    // java.util.Locale.getDefault().getCountry(), e.g. "GB"; empty when the locale has none.
    virtual std::string DefaultLocaleCountry() = 0;
    // Whether the package manager knows the package (getPackageInfo(name, 1) succeeds).
    virtual bool IsPackageInstalled(std::string_view packageName) = 0;
    // The default display's rotation, one of the ROTATION_ values.
    virtual int DisplayRotation() = 0;
    // The configuration's orientation, one of the ORIENTATION_ values.
    virtual int ConfigurationOrientation() = 0;
    // The versionName of the app's own package.
    virtual std::string AppVersionName() = 0;
    // java.lang.System.getProperty(name); none where Java gives null.
    virtual std::optional<std::string> SystemProperty(std::string_view name) = 0;
    // Shows the status bar and leaves full-screen mode.
    virtual void ShowStatusBar() = 0;
};

} // namespace Engine

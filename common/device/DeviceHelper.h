#pragma once

#include "engine/platform/IAndroidRuntime.h"

#include <optional>
#include <string>
#include <string_view>

namespace Quillory::Testing {
class StaticReset;
}

namespace Korvanel::Common::Device {

// What kind of device the game runs on. The tablet, stylus and cutout answers are worked
// out once per process; the model-list answers are also stored, so that an installation
// keeps its answer when the lists change in a later version.
//
// The orientation is asked of the Android runtime (Engine::AndroidRuntime) on every
// platform: on a desktop that runtime answers for the screen, so a simulated landscape
// tablet exercises the same rule as a real one.
class DeviceHelper {
public:
    // Android configuration orientations and display rotations, as the runtime reports them.
    static constexpr int ORIENTATION_PORTRAIT = Engine::IAndroidRuntime::ORIENTATION_PORTRAIT;
    static constexpr int ORIENTATION_LANDSCAPE = Engine::IAndroidRuntime::ORIENTATION_LANDSCAPE;
    static constexpr int ROTATION_0 = Engine::IAndroidRuntime::ROTATION_0;
    static constexpr int ROTATION_90 = Engine::IAndroidRuntime::ROTATION_90;
    static constexpr int ROTATION_180 = Engine::IAndroidRuntime::ROTATION_180;
    static constexpr int ROTATION_270 = Engine::IAndroidRuntime::ROTATION_270;
    // Results of GetDeviceDefaultOrientation.
    static constexpr int PORTRAIT = 0;
    static constexpr int LANDSCAPE = 2;

    static constexpr std::string_view TabletDeviceModelKey = "mobi.korvanelgames.common.device.isTabletDeviceModel.1.3.9_1";
    static constexpr std::string_view StylusDeviceModelKey = "mobi.korvanelgames.common.device.isStylusDeviceModel.1.3.9_1";

    // A handheld device that is held in landscape by default or whose model is on the
    // tablet list; never a desktop or console. Once per process.
    static bool IsTablet();
    static bool IsTabletDevice();
    static bool isTabletDeviceModel();
    // Once per process.
    static bool IsStylusDevice();
    static bool isStylusDeviceModel();
    // The safe area is lower than the screen. Once per process.
    static bool IsDeviceWithScreenCutout();
    // The same, asked afresh.
    static bool DeviceScreenHasCutout();
    // More than 240 dots per inch.
    static bool IsRetinaDisplay();
    // PORTRAIT or LANDSCAPE: how the device is held when its display is not rotated.
    // PORTRAIT when the runtime fails (logged).
    static int GetDeviceDefaultOrientation();
    // Empty when the platform gives none.
    static std::string DeviceModel();
    // The "os.arch" system property, or empty (a failure is logged).
    static std::string Architecture();

    // Whether `model` contains one of the texts (case-sensitive).
    static bool IsOnTabletList(std::string_view model);
    static bool IsOnStylusList(std::string_view model);

private:
    friend class ::Quillory::Testing::StaticReset;
    static void ResetCaches();
};

} // namespace Korvanel::Common::Device

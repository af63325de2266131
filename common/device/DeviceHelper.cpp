/*
 * Answers questions about the device by combining runtime values, model lists and stored
 * preferences. The tablet, stylus and cutout answers pass through Once, which fills a process-wide
 * cache. Behind it, the tablet answer weighs orientation and model, and model answers go through
 * StoredModelAnswer, which prefers what an earlier run saved. A change to a list therefore reaches
 * only installations with no stored answer.
 */
#include "common/device/DeviceHelper.h"

#include "common/utils/PreferencesHelper.h"
#include "engine/core/Log.h"
#include "engine/platform/AndroidRuntime.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemInfo.h"

#include <algorithm>
#include <array>
#include <exception>

namespace Korvanel::Common::Device {

using Utils::PreferencesHelper;

namespace {

// Entries are fragments of model names, not whole names, so a short one covers a family of
// devices.
constexpr std::array<std::string_view, 12> tabletModels {
    "SM-T8", "SM-T7", "SM-T5", "SM-T3", "SM-T2", "SM-T1", "P580", "P585", "SM-P90", "AGS-W09", "AGS-L09", "AGS-L03",
};

constexpr std::array<std::string_view, 33> stylusModels {
    "SM-N97", "SM-N96", "SM-N95", "SM-N93", "SM-N92", "LM-Q7", "SM-T83", "SM-P90", "P580", "P585", "P350",
    "P355", "P550", "P555", "T820", "T825", "N710", "N510", "N511", "N900", "N910", "N920", "P905", "P900",
    "P901", "N915", "K520", "K550", "MS550", "LS777", "H631", "MS631", "LS775",
};

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& list, std::string_view model)
{
    // A fragment may stand anywhere in the model: "SM-T835" contains "SM-T8", and "SM-P580"
    // contains "P580". An empty model matches no entry.
    return std::any_of(list.begin(), list.end(), [&](std::string_view entry) { return model.find(entry) != std::string_view::npos; });
}

struct Caches {
    std::optional<bool> isTablet;
    std::optional<bool> isStylusDevice;
    std::optional<bool> hasScreenCutout;
};

Caches caches;

// The stored answer, or the list's answer for this model, stored from then on.
bool StoredModelAnswer(std::string_view key, bool (*onList)(std::string_view))
{
    // Tests whether an answer is stored, not its value, so a stored false also keeps the list from
    // being asked.
    if (const auto stored = PreferencesHelper::GetNullableBool(key))
        return *stored;
    const bool answer = onList(DeviceHelper::DeviceModel());
    PreferencesHelper::SetNullableBool(key, answer);
    return answer;
}

// Callers name the type, as in Once<bool>, because a lambda converts to the function pointer only
// when T is not deduced from it. If compute throws, the cache stays empty and the next call tries
// again.
template <typename T>
T Once(std::optional<T>& cache, T (*compute)())
{
    if (!cache)
        cache = compute();
    return *cache;
}

} // namespace

bool DeviceHelper::IsOnTabletList(std::string_view model) { return Contains(tabletModels, model); }
bool DeviceHelper::IsOnStylusList(std::string_view model) { return Contains(stylusModels, model); }

bool DeviceHelper::IsTablet()
{
    // The handheld test comes first, so on other devices neither the orientation is read nor a
    // model answer stored.
    return Once<bool>(caches.isTablet, [] { return Engine::SystemInfo::Current().IsHandheld() && IsTabletDevice(); });
}

bool DeviceHelper::IsTabletDevice()
{
    // The model list is consulted, and its answer stored, only when the default orientation is not
    // landscape.
    return GetDeviceDefaultOrientation() == LANDSCAPE || isTabletDeviceModel();
}

bool DeviceHelper::isTabletDeviceModel()
{
    return StoredModelAnswer(TabletDeviceModelKey, &IsOnTabletList);
}

bool DeviceHelper::IsStylusDevice()
{
    return Once<bool>(caches.isStylusDevice, [] { return isStylusDeviceModel(); });
}

bool DeviceHelper::isStylusDeviceModel()
{
    return StoredModelAnswer(StylusDeviceModelKey, &IsOnStylusList);
}

bool DeviceHelper::IsDeviceWithScreenCutout()
{
    return Once<bool>(caches.hasScreenCutout, [] { return DeviceScreenHasCutout(); });
}

bool DeviceHelper::DeviceScreenHasCutout()
{
    const Engine::Screen& screen = Engine::Screen::Current();
    // A screen without height has no safe area to compare.
    if (screen.Height() <= 0)
        return false;
    // A safe area 2200 high on a screen 2340 high gives about 0.94, hence a cutout; equal heights
    // give 1.0, hence none.
    return screen.SafeArea().height / static_cast<float>(screen.Height()) < 1.0F;
}

bool DeviceHelper::IsRetinaDisplay()
{
    return Engine::Screen::Current().Dpi() > 240.0F;
}

int DeviceHelper::GetDeviceDefaultOrientation()
{
    try {
        Engine::IAndroidRuntime& runtime = Engine::AndroidRuntime::Current();
        const int rotation = runtime.DisplayRotation();
        const int orientation = runtime.ConfigurationOrientation();
        const bool upright = rotation == ROTATION_0 || rotation == ROTATION_180;
        const bool turned = rotation == ROTATION_90 || rotation == ROTATION_270;
        // Undoes the current rotation. Landscape at ROTATION_0 means a device that is naturally
        // landscape, and so does portrait at ROTATION_90. A phone turned to ROTATION_90 reports
        // landscape, matches neither case and stays PORTRAIT.
        if ((upright && orientation == ORIENTATION_LANDSCAPE) || (turned && orientation == ORIENTATION_PORTRAIT))
            return LANDSCAPE;
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("DeviceHelper.GetDeviceDefaultOrientation failed: ") + e.what());
    }
    return PORTRAIT;
}

std::string DeviceHelper::DeviceModel()
{
    return Engine::SystemInfo::Current().DeviceModel();
}

std::string DeviceHelper::Architecture()
{
    try {
        return Engine::AndroidRuntime::Current().SystemProperty("os.arch").value_or("");
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("DeviceHelper.Architecture failed: ") + e.what());
    }
    return "";
}

void DeviceHelper::ResetCaches()
{
    // Drops the answers held in memory only; stored model answers remain and are read again.
    caches = Caches {};
}

} // namespace Korvanel::Common::Device

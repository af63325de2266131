#pragma once

#include "engine/platform/AnalyticsSink.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DesktopAndroidRuntime.h"
#include "engine/platform/DesktopUrlOpener.h"
#include "engine/platform/JsonLinesAnalyticsSink.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SqlitePlayerPrefs.h"
#include "engine/platform/SystemInfo.h"
#include "examples/framework-tour/TourCommandLine.h"

#include <filesystem>

namespace Korvanel::Examples::FrameworkTour {

// The platform services of one run of the tour, installed as the current ones: its data
// folder with the preferences and the analytics log, its texts and fonts, the URL opener,
// the device and its screen, and the desktop's answers to the Android runtime calls.
class TourPlatform {
public:
    explicit TourPlatform(const TourCommandLine& line);
    ~TourPlatform();
    TourPlatform(const TourPlatform&) = delete;
    TourPlatform& operator=(const TourPlatform&) = delete;

    [[nodiscard]] Engine::Resources& Assets() { return resources; }
    [[nodiscard]] Engine::Screen& GetScreen() { return screen; }
    [[nodiscard]] bool ScreenFollowsWindow() const { return !simulated; }

private:
    std::filesystem::path dataFolder;
    Engine::SqlitePlayerPrefs prefs;
    Engine::JsonLinesAnalyticsSink analytics;
    Engine::Resources resources;
    Engine::DesktopUrlOpener urlOpener;
    Engine::Application application;
    Engine::SystemInfo systemInfo;
    Engine::Screen screen;
    Engine::DesktopAndroidRuntime androidRuntime;
    bool simulated;
};

} // namespace Korvanel::Examples::FrameworkTour

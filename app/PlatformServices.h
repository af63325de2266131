#pragma once

#include "app/CommandLine.h"
#include "engine/platform/AnalyticsSink.h"
#include "engine/platform/AndroidRuntime.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DesktopAndroidRuntime.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/DesktopUrlOpener.h"
#include "engine/platform/JsonLinesAnalyticsSink.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SqlitePlayerPrefs.h"
#include "engine/platform/SystemInfo.h"

namespace Korvanel::Games::Quillory::App {

// The platform services of one run, made from the command line and installed as the
// current ones: the data folder with the preferences and the analytics log in it, the
// assets, the application facts with the URL opener, the device and its screen, and the
// desktop's answers to the Android runtime calls.
class PlatformServices {
public:
    explicit PlatformServices(const CommandLine& line);
    ~PlatformServices();
    PlatformServices(const PlatformServices&) = delete;
    PlatformServices& operator=(const PlatformServices&) = delete;

    [[nodiscard]] Engine::Resources& Assets() { return resources; }
    [[nodiscard]] Engine::Screen& GetScreen() { return screen; }
    // A simulated device fixes the screen; otherwise the window sets it.
    [[nodiscard]] bool ScreenFollowsWindow() const { return !simulated; }
    [[nodiscard]] Engine::IPlayerPrefs& Prefs() { return prefs; }
    [[nodiscard]] Engine::IAnalyticsSink& Analytics() { return analytics; }

private:
    Engine::DataFolder dataFolder;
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

} // namespace Korvanel::Games::Quillory::App

#pragma once

#include "engine/platform/AnalyticsSink.h"
#include "engine/platform/AndroidRuntime.h"
#include "engine/platform/Application.h"
#include "engine/platform/MemoryPlayerPrefs.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemInfo.h"
#include "support/FakeAndroidRuntime.h"
#include "support/RecordingAnalyticsSink.h"
#include "support/RecordingUrlOpener.h"

#include <string>

namespace Engine::Testing {

// Installs test stand-ins for the platform services the common layer reaches through
// their facades (preferences, analytics sink, Android runtime, URL opener, device facts
// and screen) and puts the previous ones back when it goes.
class ScopedPlatform {
public:
    MemoryPlayerPrefs prefs;
    RecordingAnalyticsSink analytics;
    FakeAndroidRuntime android;
    RecordingUrlOpener urls;
    Application application { Application::Settings { {}, {}, &urls } };
    SystemInfo system { DeviceType::Handheld, "" };
    Screen screen { 1080, 2340, 440.0F };

    ScopedPlatform()
        : previousPrefs(PlayerPrefs::SetCurrent(&prefs))
        , previousSink(AnalyticsSink::SetCurrent(&analytics))
        , previousRuntime(AndroidRuntime::SetCurrent(&android))
        , previousApplication(Application::SetCurrent(&application))
        , previousSystem(SystemInfo::SetCurrent(&system))
        , previousScreen(Screen::SetCurrent(&screen))
    {
    }
    ~ScopedPlatform()
    {
        Screen::SetCurrent(previousScreen);
        SystemInfo::SetCurrent(previousSystem);
        Application::SetCurrent(previousApplication);
        AndroidRuntime::SetCurrent(previousRuntime);
        AnalyticsSink::SetCurrent(previousSink);
        PlayerPrefs::SetCurrent(previousPrefs);
    }
    ScopedPlatform(const ScopedPlatform&) = delete;
    ScopedPlatform& operator=(const ScopedPlatform&) = delete;

    // The device the tests pretend to be.
    void SetDevice(DeviceType type, std::string model) { system = SystemInfo(type, std::move(model)); }

private:
    IPlayerPrefs* previousPrefs;
    IAnalyticsSink* previousSink;
    IAndroidRuntime* previousRuntime;
    Application* previousApplication;
    SystemInfo* previousSystem;
    Screen* previousScreen;
};

} // namespace Engine::Testing

/*
 * Checks that an application reports the settings it was given, records a quit request, passes
 * URLs on and can be installed as the current one. Most tests build their own instance, so only
 * the last one changes the shared current application.
 */
#include "engine/core/CapturingLogSink.h"
#include "engine/platform/Application.h"
#include "support/RecordingUrlOpener.h"

#include <gtest/gtest.h>

using namespace Engine;
using Engine::Testing::RecordingUrlOpener;

TEST(Application, ReportsItsBuildPlatformAndFolders)
{
    Application app(Application::Settings { "/home/p/.local/share/quillory", "/home/p/.cache/quillory", nullptr });
    EXPECT_EQ(app.Version(), EXPECTED_VERSION);
    EXPECT_EQ(app.Platform(), RuntimePlatform::Linux);
    EXPECT_EQ(app.PlatformName(), "Linux");
    EXPECT_EQ(app.PersistentDataPath(), "/home/p/.local/share/quillory");
    EXPECT_EQ(app.TemporaryCachePath(), "/home/p/.cache/quillory");
}

TEST(Application, QuitIsARequestTheFrameLoopReads)
{
    Application app(Application::Settings {});
    EXPECT_FALSE(app.IsQuitRequested());
    app.Quit();
    // A second request is harmless: the flag simply stays set.
    app.Quit();
    EXPECT_TRUE(app.IsQuitRequested());
}

TEST(Application, OpenUrlGoesToItsOpenerOrIsLoggedWithoutOne)
{
    CapturingLogSink log;
    RecordingUrlOpener opener;
    // The application gets only a pointer to the opener, so the opener is declared first and
    // outlives it.
    Application app(Application::Settings { {}, {}, &opener });
    app.OpenURL("market://details?id=com.example.quillory");
    EXPECT_EQ(opener.urls, (std::vector<std::string> { "market://details?id=com.example.quillory" }));

    Application bare(Application::Settings {});
    // Without an opener the URL isn't lost silently but appears in a warning.
    bare.OpenURL("https://example.org/");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "https://example.org/"));
}

TEST(Application, CurrentFollowsWhatIsInstalled)
{
    Application app(Application::Settings { "/data", {}, nullptr });
    // SetCurrent returns the application it replaces, which must be put back before app goes out
    // of scope.
    Application* previous = Application::SetCurrent(&app);
    EXPECT_EQ(Application::Current().PersistentDataPath(), "/data");
    Application::SetCurrent(previous);
    EXPECT_EQ(Application::Current().PersistentDataPath(), "");
}

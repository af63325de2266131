/*
 * Checks the desktop implementation of the Android runtime calls, which answers from a locale
 * name, a list of packages, a Screen, the build version and uname. The environment lookup that can
 * supply the locale name is tested apart from it, with the process variables changed and then put
 * back. The last test covers the fake runtime, whose failing switch makes its calls throw.
 */
#include "engine/platform/Application.h"
#include "engine/platform/DesktopAndroidRuntime.h"
#include "support/FakeAndroidRuntime.h"

#include <sys/utsname.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

using namespace Engine;

TEST(DesktopAndroidRuntime, LocaleComesFromThePosixLocaleName)
{
    struct Case {
        const char* locale;
        const char* language;
        const char* country;
    };
    // The encoding after the dot and the modifier after the @ are dropped and the letter case is
    // put right, so EN_gb.utf8@euro gives en and GB. C, POSIX and an empty name carry no language
    // and fall back to English without a country.
    const Case cases[] = {
        { "pt_BR.UTF-8", "pt", "BR" },
        { "en_GB", "en", "GB" },
        { "EN_gb.utf8@euro", "en", "GB" },
        { "de", "de", "" },
        { "sr_RS@latin", "sr", "RS" },
        { "C.UTF-8", "en", "" },
        { "POSIX", "en", "" },
        { "", "en", "" },
    };
    const Screen screen(1280, 720, 96.0F);
    for (const Case& c : cases) {
        DesktopAndroidRuntime runtime({ c.locale, {} }, screen);
        EXPECT_EQ(runtime.DefaultLocaleLanguage(), c.language) << c.locale;
        EXPECT_EQ(runtime.DefaultLocaleCountry(), c.country) << c.locale;
    }
}

TEST(DesktopAndroidRuntime, EnvironmentOrderIsLcAllThenLcMessagesThenLang)
{
    const char* saved[3];
    const char* names[] = { "LC_ALL", "LC_MESSAGES", "LANG" };
    std::string keep[3];
    for (int n = 0; n < 3; ++n) {
        saved[n] = std::getenv(names[n]);
        // The text is copied because setenv may invalidate the pointer that getenv returned. From
        // here on the saved pointer only tells whether the variable was set at all.
        if (saved[n] != nullptr)
            keep[n] = saved[n];
    }
    // An LC_ALL that is set but empty counts as not set, so the lookup moves on to LC_MESSAGES and
    // does not reach LANG.
    setenv("LC_ALL", "", 1);
    setenv("LC_MESSAGES", "pt_PT.UTF-8", 1);
    setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(DesktopAndroidRuntime::LocaleFromEnvironment(), "pt_PT.UTF-8");
    setenv("LC_ALL", "en_GB.UTF-8", 1);
    EXPECT_EQ(DesktopAndroidRuntime::LocaleFromEnvironment(), "en_GB.UTF-8");
    for (int n = 0; n < 3; ++n) {
        // A variable that was missing is removed again and not left empty, so later tests in this
        // process find the environment unchanged.
        if (saved[n] != nullptr)
            setenv(names[n], keep[n].c_str(), 1);
        else
            unsetenv(names[n]);
    }
}

TEST(DesktopAndroidRuntime, PackagesRotationOrientationVersionAndArchitecture)
{
    Screen screen(1080, 2340, 440.0F);
    DesktopAndroidRuntime runtime({ "en_US", { "com.facebook.katana" } }, screen);
    EXPECT_TRUE(runtime.IsPackageInstalled("com.facebook.katana"));
    EXPECT_FALSE(runtime.IsPackageInstalled("com.twitter.android"));
    EXPECT_FALSE(runtime.IsPackageInstalled(""));

    EXPECT_EQ(runtime.DisplayRotation(), IAndroidRuntime::ROTATION_0);
    EXPECT_EQ(runtime.ConfigurationOrientation(), IAndroidRuntime::ORIENTATION_PORTRAIT);
    // The runtime reads the screen at each question, so a size changed after construction shows up
    // at once. The screen therefore has to outlive the runtime.
    screen.SetSize(2340, 1080);
    EXPECT_EQ(runtime.ConfigurationOrientation(), IAndroidRuntime::ORIENTATION_LANDSCAPE);

    EXPECT_EQ(runtime.AppVersionName(), Application::BuildVersion());
    utsname machine {};
    ASSERT_EQ(uname(&machine), 0);
    EXPECT_EQ(runtime.SystemProperty("os.arch"), std::string(machine.machine));
    EXPECT_EQ(runtime.SystemProperty("no.such.property"), std::nullopt);
    // There is no result to check; the call only has to return without throwing.
    runtime.ShowStatusBar();
}

TEST(FakeAndroidRuntime, FailingModeThrowsFromEveryCall)
{
    Testing::FakeAndroidRuntime fake;
    fake.failing = true;
    const std::function<void()> calls[] = {
        [&] { fake.DefaultLocaleLanguage(); },
        [&] { fake.DefaultLocaleCountry(); },
        [&] { fake.IsPackageInstalled("x"); },
        [&] { fake.DisplayRotation(); },
        [&] { fake.ConfigurationOrientation(); },
        [&] { fake.AppVersionName(); },
        [&] { fake.SystemProperty("os.arch"); },
        [&] { fake.ShowStatusBar(); },
    };
    for (const auto& call : calls)
        EXPECT_THROW(call(), AndroidRuntimeException);
    // A call is counted before it throws, so all eight appear here, while the status bar counter
    // stays at 0 because that work is not reached.
    EXPECT_EQ(fake.calls, static_cast<int>(std::size(calls)));
    EXPECT_EQ(fake.statusBarShown, 0);
}

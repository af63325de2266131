/*
 * Checks how tablet, stylus, cutout and other device facts are derived from the Android runtime,
 * the screen and the lists of models. Answers are remembered in two places: statics that last for
 * the process, which the fixture resets, and preferences that outlive such a reset. A test
 * therefore sets up the platform before its first question, and clears both places when it wants a
 * fresh answer. The scale factor depends on width and height alone and needs no fixture. The last
 * test swaps the fake runtime for the desktop one to run the same rules on a simulated device.
 */
#include "common/device/ApplicationUtils.h"
#include "common/device/DeviceHelper.h"
#include "common/device/DeviceTypeHelper.h"
#include "common/device/UIScaleFactor.h"
#include "common/utils/PreferencesHelper.h"
#include "engine/core/CapturingLogSink.h"
#include "engine/platform/DesktopAndroidRuntime.h"
#include "engine/platform/DeviceSimulation.h"
#include "support/ScopedPlatform.h"
#include "support/StaticReset.h"

#include <gtest/gtest.h>

using Korvanel::Common::Device::ApplicationUtils;
using Korvanel::Common::Device::DeviceHelper;
using Korvanel::Common::Device::DeviceTypeHelper;
using Korvanel::Common::UI::Impl::UIScaleFactor;
using Korvanel::Common::Utils::PreferencesHelper;
using Engine::IAndroidRuntime;

namespace {

class DeviceHelperTest : public ::testing::Test {
protected:
    // The platform member is built before SetUp and destroyed after TearDown, so both resets run
    // with it in place.
    void SetUp() override { Quillory::Testing::StaticReset::DeviceHelper(); }
    void TearDown() override { Quillory::Testing::StaticReset::DeviceHelper(); }

    Engine::Testing::ScopedPlatform platform;
};

} // namespace

TEST_F(DeviceHelperTest, DefaultOrientationFromRotationAndConfiguration)
{
    struct Case {
        int rotation;
        int orientation;
        int expected;
    };
    // The current orientation is that of the device as held, so the rotation has to be undone. At
    // 0 or 180 degrees it is the default one; at 90 or 270 it is the other one. Portrait at
    // ROTATION_90 thus means a landscape device, and landscape at ROTATION_90 a portrait one. The
    // value 7 is no known rotation and falls back to portrait.
    for (const Case& c : {
             Case { IAndroidRuntime::ROTATION_0, IAndroidRuntime::ORIENTATION_LANDSCAPE, DeviceHelper::LANDSCAPE },
             Case { IAndroidRuntime::ROTATION_180, IAndroidRuntime::ORIENTATION_LANDSCAPE, DeviceHelper::LANDSCAPE },
             Case { IAndroidRuntime::ROTATION_90, IAndroidRuntime::ORIENTATION_PORTRAIT, DeviceHelper::LANDSCAPE },
             Case { IAndroidRuntime::ROTATION_270, IAndroidRuntime::ORIENTATION_PORTRAIT, DeviceHelper::LANDSCAPE },
             Case { IAndroidRuntime::ROTATION_0, IAndroidRuntime::ORIENTATION_PORTRAIT, DeviceHelper::PORTRAIT },
             Case { IAndroidRuntime::ROTATION_90, IAndroidRuntime::ORIENTATION_LANDSCAPE, DeviceHelper::PORTRAIT },
             Case { 7, IAndroidRuntime::ORIENTATION_LANDSCAPE, DeviceHelper::PORTRAIT },
         }) {
        platform.android.rotation = c.rotation;
        platform.android.orientation = c.orientation;
        EXPECT_EQ(DeviceHelper::GetDeviceDefaultOrientation(), c.expected) << c.rotation << "/" << c.orientation;
    }

    Engine::CapturingLogSink log;
    platform.android.orientation = IAndroidRuntime::ORIENTATION_LANDSCAPE;
    // A runtime that throws must not bring the caller down: the answer is portrait and the failure
    // goes to the log as an error.
    platform.android.failing = true;
    EXPECT_EQ(DeviceHelper::GetDeviceDefaultOrientation(), DeviceHelper::PORTRAIT);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "fake runtime set to fail"));
}

TEST_F(DeviceHelperTest, ModelLists)
{
    // The two lists are independent and match case-sensitively. SM-T820 is on both, SM-N960F only
    // on the stylus list, and the lower-case spelling is on neither.
    EXPECT_TRUE(DeviceHelper::IsOnTabletList("SM-T820"));
    EXPECT_TRUE(DeviceHelper::IsOnStylusList("SM-T820"));
    EXPECT_FALSE(DeviceHelper::IsOnTabletList("sm-t820"));
    EXPECT_FALSE(DeviceHelper::IsOnStylusList("sm-t820"));
    EXPECT_TRUE(DeviceHelper::IsOnTabletList("AGS-L03"));
    EXPECT_FALSE(DeviceHelper::IsOnTabletList("SM-N960F"));
    EXPECT_TRUE(DeviceHelper::IsOnStylusList("SM-N960F"));
    EXPECT_FALSE(DeviceHelper::IsOnTabletList(""));
}

TEST_F(DeviceHelperTest, LandscapeFirstHandheldIsATabletWhateverItsModel)
{
    platform.SetDevice(Engine::DeviceType::Handheld, "Pixel 7");
    // Pixel 7 is not on the tablet list, so the landscape default alone makes it a tablet here.
    platform.android.orientation = IAndroidRuntime::ORIENTATION_LANDSCAPE;
    EXPECT_TRUE(DeviceHelper::IsTablet());
    EXPECT_EQ(DeviceTypeHelper::CurrentDeviceType(), Korvanel::Common::App::DeviceType::Tablet);
}

TEST_F(DeviceHelperTest, PortraitFirstHandheldIsATabletOnlyThroughTheList)
{
    platform.SetDevice(Engine::DeviceType::Handheld, "SM-T820");
    EXPECT_TRUE(DeviceHelper::IsTablet());
    // The answer from the list is also written to the preferences, where later runs find it before
    // the list is asked.
    EXPECT_EQ(PreferencesHelper::GetNullableBool(DeviceHelper::TabletDeviceModelKey), true);

    Quillory::Testing::StaticReset::DeviceHelper();
    // Resetting the statics is not enough. The stored true from SM-T820 would otherwise still
    // answer for Pixel 7 and make it a tablet.
    platform.prefs.Clear();
    platform.SetDevice(Engine::DeviceType::Handheld, "Pixel 7");
    EXPECT_FALSE(DeviceHelper::IsTablet());
    EXPECT_EQ(DeviceTypeHelper::CurrentDeviceType(), Korvanel::Common::App::DeviceType::Phone);
}

TEST_F(DeviceHelperTest, DesktopIsNeverATablet)
{
    // Both signs of a tablet are present, a listed model and a landscape default, yet the device
    // type outweighs them.
    platform.SetDevice(Engine::DeviceType::Desktop, "SM-T820");
    platform.android.orientation = IAndroidRuntime::ORIENTATION_LANDSCAPE;
    EXPECT_FALSE(DeviceHelper::IsTablet());
}

TEST_F(DeviceHelperTest, StoredModelAnswerNeverChanges)
{
    // A model that is on the list now, but this installation stored "not a tablet" before.
    PreferencesHelper::SetNullableBool(DeviceHelper::TabletDeviceModelKey, false);
    // Stored against the list as well: Pixel 7, used below, has no stylus by its model, so a true
    // answer can only come from here.
    PreferencesHelper::SetNullableBool(DeviceHelper::StylusDeviceModelKey, true);
    platform.SetDevice(Engine::DeviceType::Handheld, "SM-T820");
    EXPECT_FALSE(DeviceHelper::isTabletDeviceModel());
    // The orientation is left at its portrait default, so nothing but the model could make this
    // device a tablet.
    EXPECT_FALSE(DeviceHelper::IsTablet());

    platform.SetDevice(Engine::DeviceType::Handheld, "Pixel 7");
    EXPECT_TRUE(DeviceHelper::IsStylusDevice());
}

TEST_F(DeviceHelperTest, AnswersAreKeptForTheProcess)
{
    platform.SetDevice(Engine::DeviceType::Handheld, "Pixel 7");
    // These first questions fix the answers, so everything changed after them should go unnoticed.
    EXPECT_FALSE(DeviceHelper::IsTablet());
    EXPECT_FALSE(DeviceHelper::IsStylusDevice());
    EXPECT_FALSE(DeviceHelper::IsDeviceWithScreenCutout());

    // Every source of the three answers changes at once: the orientation for the tablet, the model
    // and the stored values for the stylus, the safe area for the cutout.
    platform.android.orientation = IAndroidRuntime::ORIENTATION_LANDSCAPE;
    platform.prefs.Clear();
    platform.SetDevice(Engine::DeviceType::Handheld, "SM-N960F");
    platform.screen.SetSafeArea(Engine::PixelRect { 0, 0, 1080, 2200 });
    EXPECT_FALSE(DeviceHelper::IsTablet());
    EXPECT_FALSE(DeviceHelper::IsStylusDevice());
    EXPECT_FALSE(DeviceHelper::IsDeviceWithScreenCutout());
    // The uncached questions see the change.
    EXPECT_TRUE(DeviceHelper::IsTabletDevice());
    EXPECT_TRUE(DeviceHelper::DeviceScreenHasCutout());
}

TEST_F(DeviceHelperTest, ScreenFacts)
{
    EXPECT_FALSE(DeviceHelper::DeviceScreenHasCutout());
    platform.screen.SetSafeArea(Engine::PixelRect { 0, 0, 1080, 2300 });
    EXPECT_TRUE(DeviceHelper::DeviceScreenHasCutout());

    // The limit itself is excluded: 240 dpi is not yet retina, 241 is.
    platform.screen.SetDpi(240.0F);
    EXPECT_FALSE(DeviceHelper::IsRetinaDisplay());
    platform.screen.SetDpi(241.0F);
    EXPECT_TRUE(DeviceHelper::IsRetinaDisplay());
}

TEST_F(DeviceHelperTest, RuntimeFactsAndTheirFailures)
{
    platform.SetDevice(Engine::DeviceType::Handheld, "SM-T820");
    EXPECT_EQ(DeviceHelper::DeviceModel(), "SM-T820");
    EXPECT_EQ(DeviceHelper::Architecture(), "aarch64");
    // A value the runtime does not have becomes an empty string, the same result as a failing call
    // further down.
    platform.android.osArch = std::nullopt;
    EXPECT_EQ(DeviceHelper::Architecture(), "");
    platform.android.versionName = "2.4.1";
    EXPECT_EQ(ApplicationUtils::AppVersion(), "2.4.1");

    // The sink is installed only now, so the count at the end covers just the three failing calls,
    // with one error logged for each.
    Engine::CapturingLogSink log;
    platform.android.failing = true;
    EXPECT_EQ(DeviceHelper::Architecture(), "");
    EXPECT_EQ(ApplicationUtils::AppVersion(), "");
    EXPECT_NO_THROW(Korvanel::Common::Device::AndroidNativeApplicationUtils::ShowStatusBar());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 3U);
}

TEST(UIScaleFactor, ByTheLongerSide)
{
    struct Case {
        int width, height;
        bool hd;
        int factor;
    };
    // Only the longer side counts, so 1536x2048 and 2048x1536 get the same factor. HD begins at
    // 960: 959x959 stays at factor 1, while 480x960 already has 2. At 1920 the factor is still 2,
    // and at 2048 it is 4.
    for (const Case& c : { Case { 1920, 1080, true, 2 }, Case { 2048, 1536, true, 4 }, Case { 1536, 2048, true, 4 },
             Case { 800, 480, false, 1 }, Case { 959, 959, false, 1 }, Case { 480, 960, true, 2 } }) {
        const UIScaleFactor scale(c.width, c.height);
        EXPECT_EQ(scale.IsHD(), c.hd) << c.width << "x" << c.height;
        EXPECT_EQ(scale.ScaleFactor(), c.factor) << c.width << "x" << c.height;
    }
}

// The desktop's Android stand-in answers for the simulated device, so `--device` can
// try the landscape-tablet rule.
TEST_F(DeviceHelperTest, SimulatedLandscapeTabletOnTheDesktopRuntime)
{
    std::string error;
    const auto tablet = Engine::DeviceSimulation::Parse("tablet:Generic:2560x1600:landscape", error);
    // Stops the test before the empty result is dereferenced, and before any runtime has been
    // swapped.
    ASSERT_TRUE(tablet) << error;
    // The screen must be replaced first, because the desktop runtime below is built from it.
    platform.screen = Engine::Screen::ForDevice(*tablet);
    platform.system = Engine::SystemInfo::ForDevice(tablet);
    Engine::DesktopAndroidRuntime desktop({ "en_US.UTF-8", {} }, platform.screen);
    // The runtime is a local object, so the previous one has to be put back before the test
    // returns. The checks in between use EXPECT, which carries on after a failure and so still
    // reaches that step.
    Engine::IAndroidRuntime* previous = Engine::AndroidRuntime::SetCurrent(&desktop);

    EXPECT_EQ(DeviceHelper::GetDeviceDefaultOrientation(), DeviceHelper::LANDSCAPE);
    EXPECT_TRUE(DeviceHelper::IsTablet());

    Engine::AndroidRuntime::SetCurrent(previous);
}

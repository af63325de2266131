/*
 * Checks how a device described as text becomes the screen and system information the engine
 * reports. Parse reads kind, model, size and orientation, separated by colons, into a
 * DeviceSimulation, from which Screen::ForDevice and SystemInfo::ForDevice build their values.
 * Both classes also keep a current instance, which SetCurrent swaps by pointer while handing back
 * the previous one.
 */
#include "engine/platform/Screen.h"
#include "engine/platform/SystemInfo.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(DeviceSimulation, ParsesKindModelSizeAndOrientation)
{
    struct Case {
        const char* text;
        DeviceSimulation::Kind kind;
        const char* model;
        int screenWidth;
        int screenHeight;
    };
    // Parts left out or empty keep the defaults of the kind. Without an orientation a tablet lies
    // on its side whatever the order of the numbers, so 1600x2560 gives 2560 by 1600, while an
    // explicit portrait turns 2560x1600 into 1600 by 2560.
    const Case cases[] = {
        { "phone", DeviceSimulation::Kind::Phone, "", 1080, 2340 },
        { "tablet", DeviceSimulation::Kind::Tablet, "", 2560, 1600 },
        { "tablet:SM-T870", DeviceSimulation::Kind::Tablet, "SM-T870", 2560, 1600 },
        { "tablet:SM-T870:1600x2560", DeviceSimulation::Kind::Tablet, "SM-T870", 2560, 1600 },
        { "tablet:SM-T870:2560x1600:portrait", DeviceSimulation::Kind::Tablet, "SM-T870", 1600, 2560 },
        { "phone:Pixel 7:1080x2400:landscape", DeviceSimulation::Kind::Phone, "Pixel 7", 2400, 1080 },
        { "phone::720x1280", DeviceSimulation::Kind::Phone, "", 720, 1280 },
        { "phone:::landscape", DeviceSimulation::Kind::Phone, "", 2340, 1080 },
    };
    for (const Case& c : cases) {
        // Starts out filled, so the check below proves that a successful Parse clears the text and
        // does not merely leave it alone.
        std::string error = "stale";
        const auto device = DeviceSimulation::Parse(c.text, error);
        ASSERT_TRUE(device.has_value()) << c.text << ": " << error;
        EXPECT_TRUE(error.empty());
        EXPECT_EQ(device->kind, c.kind) << c.text;
        EXPECT_EQ(device->model, c.model) << c.text;
        EXPECT_EQ(device->ScreenWidth(), c.screenWidth) << c.text;
        EXPECT_EQ(device->ScreenHeight(), c.screenHeight) << c.text;
    }
}

TEST(DeviceSimulation, RejectsBadInputSayingWhy)
{
    // The second text is a piece of the expected message and names the part at fault. Kinds are
    // case-sensitive, and a size needs two positive numbers with nothing after them; 99999x100 has
    // the right form but is too large.
    const std::pair<const char*, const char*> cases[] = {
        { "", "device kind" },
        { "watch", "device kind" },
        { "Phone", "device kind" },
        { "phone:M:1080", "screen size" },
        { "phone:M:0x100", "screen size" },
        { "phone:M:10x-5", "screen size" },
        { "phone:M:1080x2400px", "screen size" },
        { "phone:M:99999x100", "screen size" },
        { "phone:M:1080x2400:sideways", "orientation" },
        { "phone:M:1080x2400:portrait:extra", "too many parts" },
    };
    for (const auto& [text, reason] : cases) {
        std::string error;
        EXPECT_FALSE(DeviceSimulation::Parse(text, error).has_value()) << text;
        EXPECT_NE(error.find(reason), std::string::npos) << text << ": " << error;
    }
}

TEST(Screen, SimulatedDeviceFixesSizeDpiAndAWholeSafeArea)
{
    const Screen tablet = Screen::ForDevice(DeviceSimulation::Tablet());
    EXPECT_EQ(tablet.Width(), 2560);
    EXPECT_EQ(tablet.Height(), 1600);
    EXPECT_FLOAT_EQ(tablet.Dpi(), 320.0F);
    EXPECT_EQ(tablet.Orientation(), ScreenOrientation::Landscape);
    // The extra parentheses keep the preprocessor from splitting the braced values at their
    // commas.
    EXPECT_EQ(tablet.SafeArea(), (PixelRect { 0, 0, 2560, 1600 }));
}

TEST(Screen, SafeAreaIsClampedAndResetByANewSize)
{
    Screen screen(1080, 2340, 440.0F);
    EXPECT_EQ(screen.Orientation(), ScreenOrientation::Portrait);
    screen.SetSafeArea(PixelRect { 0, 0, 1080, 2250 });
    EXPECT_FLOAT_EQ(screen.SafeArea().height / static_cast<float>(screen.Height()), 2250.0F / 2340.0F);
    // The left edge moves from -10 to 0 and the right edge is cut back to 1080. From a top of 100
    // only 2340 - 100 = 2240 rows are left for the height.
    screen.SetSafeArea(PixelRect { -10, 100, 5000, 5000 });
    EXPECT_EQ(screen.SafeArea(), (PixelRect { 0, 100, 1080, 2240 }));
    // An area measured for the old size means nothing on the new one, so it goes back to the whole
    // screen.
    screen.SetSize(800, 600);
    EXPECT_EQ(screen.SafeArea(), (PixelRect { 0, 0, 800, 600 }));
    screen.SetSize(0, -3);
    EXPECT_EQ(screen.Width(), 1) << "a screen is never empty, so ratios stay defined";
}

TEST(SystemInfo, DesktopUnlessADeviceIsSimulated)
{
    const SystemInfo desktop = SystemInfo::ForDevice(std::nullopt);
    EXPECT_EQ(desktop.Type(), DeviceType::Desktop);
    EXPECT_FALSE(desktop.IsHandheld());
    EXPECT_EQ(desktop.DeviceModel(), "");

    DeviceSimulation tablet = DeviceSimulation::Tablet();
    tablet.model = "SM-T820";
    const SystemInfo handheld = SystemInfo::ForDevice(tablet);
    EXPECT_TRUE(handheld.IsHandheld());
    EXPECT_EQ(handheld.DeviceModel(), "SM-T820");
}

TEST(SystemInfo, CurrentFollowsWhatIsInstalled)
{
    // With nothing installed, Current answers with a default desktop and a screen 1280 wide. These
    // lines rely on other tests having restored what they changed.
    EXPECT_EQ(SystemInfo::Current().Type(), DeviceType::Desktop);
    EXPECT_EQ(Screen::Current().Width(), 1280);
    SystemInfo phone(DeviceType::Handheld, "Pixel");
    Screen small(720, 1280, 300.0F);
    // The previous pointers have to be put back before this test ends, since phone and small live
    // on its stack and Current would otherwise refer to destroyed objects.
    SystemInfo* previousInfo = SystemInfo::SetCurrent(&phone);
    Screen* previousScreen = Screen::SetCurrent(&small);
    EXPECT_EQ(SystemInfo::Current().DeviceModel(), "Pixel");
    EXPECT_EQ(Screen::Current().Height(), 1280);
    // Getting the same address back shows that the pointer itself is kept and not a copy of the
    // object.
    EXPECT_EQ(SystemInfo::SetCurrent(previousInfo), &phone);
    EXPECT_EQ(Screen::SetCurrent(previousScreen), &small);
    EXPECT_EQ(SystemInfo::Current().DeviceModel(), "");
}

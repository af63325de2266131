/*
 * Checks how the test driver finds objects, turns points into clicks and waits for conditions. The
 * fixture builds two panels of the same structure, so a bare name such as "Ok" is ambiguous unless
 * the search starts from one of them. Each button writes its panel's name to a shared list, which
 * tells the tests which of the two was hit. Frames last a quarter second, so waiting times convert
 * directly into frame counts.
 */
#include "base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/TestDriver.h"
#include "engine/tasks/WaitForSeconds.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

// Writes its panel's name when its button is clicked.
struct ClickLog : Component {
    std::vector<std::string>* log = nullptr;
    std::string panel;
    void HandleClicked() { log->push_back(panel); }
};

// Two alike panels, "Left" and "Right", each with "Buttons/Ok" labelled after its panel;
// the canvas has a scale factor of 2 (a 540 by 960 reference on the 1080 by 1920 window).
struct Panels {
    // Declared before the runner so that it outlives the components that hold a pointer to it.
    std::vector<std::string> clicks;
    HeadlessRunner runner { 0.25F };
    TestDriver driver { runner };

    Panels()
    {
        GameObject& canvas = runner.GetWorld().CreateObject("Canvas");
        canvas.AddComponent<Canvas>().SetReferenceResolution({ 540.0F, 960.0F });
        for (const char* side : { "Left", "Right" }) {
            GameObject& panel = canvas.AddChild(side);
            // Offsets in UI units from the middle of the canvas, which is at 270: the panels are
            // centred on 120 and 420.
            panel.Transform().SetAnchoredPosition({ side[0] == 'L' ? -150.0F : 150.0F, 0.0F });
            GameObject& ok = panel.AddChild("Buttons").AddChild("Ok");
            ok.AddComponent<Image>();
            auto& log = ok.AddComponent<ClickLog>();
            log.log = &clicks;
            // Set before the label is made, because the label's text is built from it.
            log.panel = side;
            ok.AddComponent<Button>().OnClick().AddListener(Base::Bind<&ClickLog::HandleClicked>(&log));
            ok.AddChild("Label").AddComponent<Text>().SetText(log.panel + " OK");
        }
        runner.RunFrames(1);
    }
};

} // namespace

TEST(TestDriver, PathsRelativeToAFoundObject)
{
    Panels p;
    GameObject& left = p.driver.Get("Left");
    GameObject& right = p.driver.Get("Canvas/Right");
    // A bare name is searched for below the base at any depth, so "Ok" and "Buttons/Ok" lead to
    // the same object.
    EXPECT_EQ(p.driver.Find(left, "Ok"), left.FindChild("Buttons/Ok"));
    EXPECT_EQ(p.driver.Find(right, "Buttons/Ok"), right.FindChild("Buttons/Ok"));
    EXPECT_EQ(p.driver.Find(left, "Left"), nullptr) << "never the base itself";
    EXPECT_EQ(p.driver.Find(left, "Right"), nullptr) << "nothing outside it";
    // The text is on the label below "Ok", not on "Ok" itself, so ReadText also looks at the
    // object's children.
    EXPECT_EQ(p.driver.ReadText(left, "Ok"), "Left OK");
    EXPECT_EQ(p.driver.ReadText(right, "Buttons/Ok/Label"), "Right OK");
    // Only "Right" is recorded, so the click went to the panel given as the base and not to the
    // first "Ok" in the tree.
    EXPECT_TRUE(p.driver.Click(right, "Ok"));
    EXPECT_EQ(p.clicks, (std::vector<std::string> { "Right" }));
    EXPECT_THROW((void)p.driver.Get(left, "Buttons/Cancel"), Base::InvalidOperationException);
}

TEST(TestDriver, ClickAtTakesWindowPixels)
{
    Panels p;
    // The right Ok button covers UI units (370..470, 430..530): pixels (740..940, 860..1060).
    EXPECT_TRUE(p.driver.ClickAt({ 840.0F, 960.0F }));
    EXPECT_EQ(p.clicks, (std::vector<std::string> { "Right" }));
    // Taken as pixels, this is the UI point (210, 240). That lies below both buttons, so nothing
    // is clicked and the list keeps its single entry.
    EXPECT_FALSE(p.driver.ClickAt({ 420.0F, 480.0F })) << "the same point in UI units misses";
    EXPECT_EQ(p.clicks.size(), 1U);
}

TEST(TestDriver, WaitUntilAConditionHoldsOrTheTimeRunsOut)
{
    struct Delayed : Component {
        bool done = false;
        Routine Finish()
        {
            co_await WaitForSeconds(1.0F);
            done = true;
        }
    };
    Panels p;
    World& world = p.runner.GetWorld();
    auto& delayed = world.CreateObject("Delayed").AddComponent<Delayed>();
    delayed.StartRoutine(delayed.Finish());
    // The fixture has already run a frame, so the test counts frames relative to this value.
    const std::int64_t start = world.Timing().FrameCount();

    // The routine needs a full second, so this wait gives up after 0.5 / 0.25 = 2 frames. The
    // frames it used still count towards the routine's second.
    EXPECT_FALSE(p.driver.WaitUntil([&] { return delayed.done; }, 0.5F));
    EXPECT_EQ(world.Timing().FrameCount() - start, 2) << "half a second of quarter-second frames";
    EXPECT_TRUE(p.driver.WaitUntil([&] { return delayed.done; }, 5.0F));
    // Two more frames complete the second, so the wait ends at four frames in total, long before
    // its limit of five seconds.
    EXPECT_EQ(world.Timing().FrameCount() - start, 4) << "it stops on the frame the condition holds";
    EXPECT_TRUE(p.driver.WaitUntil([&] { return delayed.done; }, 5.0F));
    EXPECT_EQ(world.Timing().FrameCount() - start, 4) << "a condition that holds already runs no frame";
}

// Tab focus on a root surface: which controls count, their order, the ring, a modal panel
// keeping the focus inside it, and the mouse hiding the ring.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/TestDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/FocusRing.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;

namespace {

// A 1080 by 1920 surface (scale 1). Counting controls: "A" and "B" in the top row (B made
// first), "F" below them (made before both). Not counting: "Off" (not interactable),
// "Faded" (in a group at alpha 0), "Tile" (no tab stop) and "Away" (off the surface).
struct Screen {
    HeadlessRunner runner;
    TestDriver driver { runner };
    GameObject* canvas = nullptr;
    FocusNavigator* navigator = nullptr;
    std::string clicked;

    Screen()
    {
        canvas = &runner.GetWorld().CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        navigator = &canvas->AddComponent<FocusNavigator>();
        MakeButton(*canvas, "F", { 250.0F, 1200.0F });
        MakeButton(*canvas, "B", { 400.0F, 1790.0F });
        MakeButton(*canvas, "A", { 100.0F, 1800.0F });
        MakeButton(*canvas, "Off", { 100.0F, 1500.0F }).SetInteractable(false);
        GameObject& faded = canvas->AddChild("FadedGroup");
        faded.Transform().Stretch();
        faded.AddComponent<CanvasGroup>().SetAlpha(0.0F);
        MakeButton(faded, "Faded", { 400.0F, 1500.0F });
        MakeButton(*canvas, "Tile", { 700.0F, 1500.0F }).SetTabStop(false);
        MakeButton(*canvas, "Away", { 1300.0F, 1500.0F });
        runner.RunFrames(1);
    }

    Button& MakeButton(GameObject& parent, const std::string& name, Vector2 centre)
    {
        GameObject& b = parent.AddChild(name);
        b.Transform().SetAnchors(Vector2::Zero(), Vector2::Zero());
        b.Transform().SetSizeDelta({ 200.0F, 100.0F });
        b.Transform().SetAnchoredPosition(centre);
        b.AddComponent<Image>();
        auto& button = b.AddComponent<Button>();
        (void)button.OnClick().Subscribe([this, name] { clicked += name + ";"; });
        return button;
    }

    // A click-holding overlay over the whole surface with a panel of "Ok" and "Cancel".
    GameObject& ShowModal()
    {
        GameObject& modal = canvas->AddChild("Modal");
        modal.Transform().Stretch();
        modal.AddComponent<Image>().SetColor(Color { 0.0F, 0.0F, 0.0F, 0.5F });
        MakeButton(modal, "Cancel", { 700.0F, 900.0F });
        MakeButton(modal, "Ok", { 400.0F, 900.0F });
        runner.RunFrames(1);
        return modal;
    }

    std::string Focused() const
    {
        const Button* b = navigator->FocusedButton();
        return b == nullptr ? "-" : b->Object().Name();
    }
    std::string Tab(bool back = false)
    {
        if (back)
            driver.PressKey(KeyCode::Tab, { KeyCode::Shift });
        else
            driver.PressKey(KeyCode::Tab);
        return Focused();
    }
};

TEST(FocusNavigator, TabGoesThroughTheControlsThatCountInReadingOrderAndWraps)
{
    Screen screen;
    EXPECT_EQ(screen.Focused(), "-");
    std::string order;
    for (int i = 0; i < 4; ++i)
        order += screen.Tab() + " ";
    EXPECT_EQ(order, "A B F A ");
    EXPECT_EQ(screen.Tab(true), "F");
    EXPECT_EQ(screen.Tab(true), "B");

    // The ring is a child of the control, its four bars just outside it, taking no clicks.
    GameObject* ring = screen.driver.Find(screen.driver.Get("B"), "FocusRing");
    ASSERT_NE(ring, nullptr);
    ASSERT_NE(ring->GetComponent<FocusRing>(), nullptr);
    EXPECT_EQ(ring->ChildCount(), 4U);
    const Rect bounds = ring->Transform().WorldRect();
    const Rect control = screen.driver.Get("B").Transform().WorldRect();
    EXPECT_LT(bounds.x, control.x);
    EXPECT_GT(bounds.width, control.width);
    EXPECT_EQ(screen.Focused(), "B");

    screen.driver.PressKey(KeyCode::Return);
    screen.driver.PressKey(KeyCode::Space);
    EXPECT_EQ(screen.clicked, "B;B;");
}

TEST(FocusNavigator, AModalPanelKeepsTheFocusInsideItUntilItGoes)
{
    Screen screen;
    EXPECT_EQ(screen.Tab(), "A");
    GameObject& modal = screen.ShowModal();
    // Enter on a control the panel now covers clicks nothing and shows where the focus went.
    screen.driver.PressKey(KeyCode::Return);
    EXPECT_EQ(screen.clicked, "");
    EXPECT_EQ(screen.Focused(), "Ok");
    EXPECT_EQ(screen.Tab(), "Cancel");
    EXPECT_EQ(screen.Tab(), "Ok");
    screen.driver.PressKey(KeyCode::Return);
    EXPECT_EQ(screen.clicked, "Ok;");

    // The panel goes with the focused control and its ring; Tab starts again at the top.
    Scene::Destroy(modal);
    screen.runner.RunFrames(1);
    EXPECT_EQ(screen.Focused(), "-");
    EXPECT_EQ(screen.Tab(), "A");
}

TEST(FocusNavigator, TheMouseHidesTheRingAndTheNextTabShowsItWhereItWas)
{
    Screen screen;
    screen.Tab();
    EXPECT_EQ(screen.Tab(), "B");
    EXPECT_FALSE(screen.driver.ClickAt({ 900.0F, 300.0F }));
    EXPECT_FALSE(screen.navigator->IsRingShown());
    EXPECT_EQ(screen.driver.Find(screen.driver.Get("B"), "FocusRing"), nullptr);
    // Enter does nothing while no ring shows.
    screen.driver.PressKey(KeyCode::Return);
    EXPECT_EQ(screen.clicked, "");
    EXPECT_EQ(screen.Tab(), "B");
    EXPECT_EQ(screen.Tab(), "F");
}

} // namespace

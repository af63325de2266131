// The menu's dead-end warning switch: its label follows the use case and a press on the
// row flips it.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/TestDriver.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/Canvas.h"
#include "gameplay/deadend/IDeadEndWarningUseCaseInputPort.h"
#include "gameplay/menu/UIGameplayMenuPresenter.h"
#include "layouts/menu/GameplayMenuLayout.h"
#include "layouts/platform/PlatformSceneLayout.h"
#include "support/ScopedPlatform.h"

#include <gtest/gtest.h>

using namespace Engine;
using Korvanel::Games::Quillory::UIGameplayMenuPresenter;
using Korvanel::Games::Quillory::Layouts::GameplayMenuLayout;
using Korvanel::Games::Quillory::Layouts::PlatformSceneLayout;
using Korvanel::Games::Quillory::UseCases::DeadEnd::API::IDeadEndWarningUseCaseInputPort;

namespace {

// Only the switch, which is all the menu reads.
class Switch final : public IDeadEndWarningUseCaseInputPort {
public:
    // The interface requires these four, but the test raises no game events, so they do nothing.
    void RegisterForEvents() override { }
    void UnregisterForEvents() override { }
    void Start() override { }
    void Stop() override { }
    [[nodiscard]] bool Enabled() const override { return enabled; }
    void SetEnabled(bool value) override
    {
        // The value is stored before the event is raised, so a handler that reads Enabled sees the
        // new state. The event is raised even when the value stays the same.
        enabled = value;
        changed.Raise(this, ::Base::PropertyChangedEventArgs("Enabled"));
    }
    ::Base::Event<::Base::PropertyChangedEventArgs>& PropertyChanged() override { return changed; }

private:
    // Starts off, which is why the label first reads "Off".
    bool enabled = false;
    ::Base::Event<::Base::PropertyChangedEventArgs> changed;
};

} // namespace

// Checks both directions of the binding: the use case's state reaches the label, and a click on
// the row reaches the use case and comes back as a new label.
TEST(GameplayMenuDeadEndSwitch, ShowsWhereTheSwitchStandsAndFlipsIt)
{
    Testing::ScopedPlatform platform;
    HeadlessRunner runner({ 1280.0F, 720.0F });
    TestDriver driver { runner };
    GameObject& surface = runner.GetWorld().CreateObject("Canvas");
    auto& canvas = surface.AddComponent<Canvas>();
    // The canvas is scaled as on the platform scene, so the label is measured against the row size
    // that scene's settings give.
    canvas.SetReferenceResolution({ PlatformSceneLayout::ReferenceWidth, PlatformSceneLayout::ReferenceHeight });
    canvas.SetMatchWidthOrHeight(PlatformSceneLayout::MatchWidthOrHeight);
    GameObject& root = Scene::Instantiate(GameplayMenuLayout::Template(), surface);
    auto* presenter = root.GetComponent<UIGameplayMenuPresenter>();
    // Declared after the runner, so it is destroyed before the presenter in the runner's world.
    // The presenter therefore has to let go of it before the test ends.
    Switch warning;

    presenter->SetDeadEndWarningUseCase(&warning);
    EXPECT_EQ(driver.ReadText(root, "Panel/BtDeadEndWarning"), "Warn me when the board can no longer be cleared Off");
    ASSERT_TRUE(driver.Click(root, "BtMenu"));
    // The panel takes this long to open, so the row is clicked only once the time has passed.
    driver.Advance(UIGameplayMenuPresenter::OpenSeconds);
    ASSERT_TRUE(driver.Click(driver.Get(root, "Panel/BtDeadEndWarning")));
    EXPECT_TRUE(warning.Enabled());
    EXPECT_EQ(driver.ReadText(root, "Panel/BtDeadEndWarning"), "Warn me when the board can no longer be cleared On");

    // The long label fits its row, on two lines of a smaller size.
    GameObject& label = driver.Get(root, "Panel/BtDeadEndWarning/Label");
    // Measures the text as laid out with its own settings, to compare with the rectangle it is
    // given.
    const TextMetrics drawn = TextLayout::Current().Measure(*label.GetComponent<Text>());
    EXPECT_LE(drawn.height, label.Transform().WorldRect().Size().y);
    EXPECT_LE(drawn.width, label.Transform().WorldRect().Size().x);

    // Passing null detaches the menu, and the event must then have no handlers left.
    presenter->SetDeadEndWarningUseCase(nullptr);
    EXPECT_FALSE(warning.PropertyChanged().HasHandlers());
}

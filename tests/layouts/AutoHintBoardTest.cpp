// Automatic hints as a player sees them: the board's template with the in-game menu over
// it, a fixed board on the gameplay use case, and the hints ticking on the headless world.

#include "BoardScene.h"

#include "gameplay/autohint/AutoHintIntervalsInSecondsFactory.h"
#include "gameplay/autohint/AutoHintUseCase.h"
#include "gameplay/menu/UIGameplayMenuPresenter.h"
#include "layouts/menu/GameplayMenuLayout.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Quillory::Testing;
using namespace Korvanel::Games::Quillory::Model;
using namespace Korvanel::Games::Quillory::UseCases::AutoHint::Impl;
using Korvanel::Games::Quillory::UIGameplayMenuPresenter;
using Korvanel::Games::Quillory::Layouts::GameplayMenuLayout;

namespace {

// A row of six: the ends, then the next two in, then the middle pair match.
Arrangement Row()
{
    TileMapping mapping;
    const int faces[] = { 12, 30, 35, 35, 30, 12 };
    for (int n = 0; n < 6; ++n)
        mapping.set(Position(2 * n, 0, 0), std::make_shared<Tile>(Type(faces[n], 0, "")));
    return Arrangement(std::move(mapping));
}

std::vector<Position> Hinted(const BoardScene& scene)
{
    std::vector<Position> hinted;
    for (int n = 0; n < 6; ++n) {
        const Position p(2 * n, 0, 0);
        if (const UITile* tile = scene.presenter->TileAt(p); tile != nullptr && tile->IsHinted())
            hinted.push_back(p);
    }
    return hinted;
}

} // namespace

TEST(AutoHintBoard, TheIdleBoardShowsAFreePairWhichAMoveOrTheMenuSwitchTakesAway)
{
    BoardScene scene({ 1280.0F, 720.0F });
    auto& menu = *Engine::Scene::Instantiate(GameplayMenuLayout::Template(), scene.canvas->Object())
                      .GetComponent<UIGameplayMenuPresenter>();
    GameplayUseCase& game = scene.Start(std::make_unique<GameplayUseCase>(Row(), 12, 2, *scene.presenter), false);
    AutoHintUseCase hints(AutoHintIntervalsInSecondsFactory::MakeAutoHintIntervalsInSeconds(false), &game.Tanzor(), nullptr);
    hints.RegisterForEvents();
    menu.SetAutoHintUseCase(&hints);
    hints.Start();

    scene.driver.Advance(4.5F);
    EXPECT_TRUE(Hinted(scene).empty());
    scene.driver.Advance(1.0F);
    EXPECT_EQ(Hinted(scene), (std::vector<Position> { { 0, 0, 0 }, { 10, 0, 0 } })) << "the only free pair, after 5 s";

    // Taking the pair clears the hint; the next comes after the next, longer interval.
    ASSERT_TRUE(scene.Tap({ 0, 0, 0 }));
    ASSERT_TRUE(scene.Tap({ 10, 0, 0 }));
    EXPECT_TRUE(Hinted(scene).empty());
    scene.driver.Advance(14.0F);
    EXPECT_TRUE(Hinted(scene).empty());
    scene.driver.Advance(1.5F);
    EXPECT_EQ(Hinted(scene), (std::vector<Position> { { 2, 0, 0 }, { 8, 0, 0 } }));

    // The menu's hints switch takes it away at once and keeps it away.
    ASSERT_TRUE(scene.driver.Click(menu.Object(), "BtMenu"));
    scene.driver.Advance(UIGameplayMenuPresenter::OpenSeconds);
    ASSERT_TRUE(scene.driver.Click(menu.Object(), "Panel/BtAutoHint"));
    EXPECT_EQ(scene.driver.ReadText(menu.Object(), "Panel/BtAutoHint"), "Hints Off");
    EXPECT_TRUE(Hinted(scene).empty());
    scene.driver.Advance(30.0F);
    EXPECT_TRUE(Hinted(scene).empty());

    // Leaving the game stops them.
    ASSERT_TRUE(scene.driver.Click(menu.Object(), "Panel/BtAutoHint"));
    hints.Stop();
    scene.driver.Advance(30.0F);
    EXPECT_TRUE(Hinted(scene).empty());

    menu.SetAutoHintUseCase(nullptr);
    hints.UnregisterForEvents();
}

// The board played as a player plays it: dealt levels to their ends by taps through the
// test driver (real hit testing on the tile pictures), the dialogs' options, the drawing
// order after undos, the tints, the hint, the match animation, the tutorial's boards on one
// presenter, and the review invitation.

#include "BoardScene.h"

#include "engine/core/CapturingLogSink.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "gameplay/review/ReviewUseCase.h"
#include "gameplay/context/QuilloryContext.h"
#include "support/BoardFixtures.h"
#include "support/EventRecorder.h"
#include "support/PlayLines.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace Quillory::Testing;
using namespace Korvanel::Games::Quillory::Model;
using Korvanel::Games::Quillory::Context::QuilloryContext;
using Korvanel::Games::Quillory::UseCases::Gameplay::API::Data;
using Korvanel::Games::Quillory::UseCases::Gameplay::API::GameOverEventArgs;
using Korvanel::Games::Quillory::UseCases::Review::Impl::ReviewUseCase;
using Engine::Vector2;

namespace {

// A generated level whose deal satisfies `fits`.
std::unique_ptr<GameplayUseCase> Level(BoardScene& scene, int tiles, int width, int height,
    const std::function<bool(const Arrangement&)>& fits)
{
    for (int seed = 1; seed < 300; ++seed) {
        auto game = std::make_unique<GameplayUseCase>(Data(seed, tiles, width, height), scene.alerts, *scene.presenter);
        if (fits(game->Tanzor().CurrentArrangement()))
            return game;
    }
    ADD_FAILURE() << "no level fits";
    return nullptr;
}

bool Complete(const Arrangement& a) { return a.WasDealtComplete(); }

// The tutorial's boards: (i, j, k, group, subtile) in their map order.
struct Laid {
    int i, j, k, group, subtile;
};
Arrangement Fixed(const std::vector<Laid>& tiles)
{
    TileMapping mapping;
    for (const Laid& t : tiles)
        mapping.set(Position(t.i, t.j, t.k), std::make_shared<Tile>(Type(t.group, t.subtile, "")));
    return Arrangement(std::move(mapping));
}
Arrangement SameTiles()
{
    return Fixed({ { 0, 0, 0, 12, 0 }, { 2, 0, 0, 30, 0 }, { 4, 0, 0, 35, 2 }, { 6, 0, 0, 35, 2 }, { 8, 0, 0, 30, 0 },
        { 10, 0, 0, 12, 0 } });
}
Arrangement ExtraLayers()
{
    return Fixed({ { 0, 0, 0, 10, 0 }, { 2, 0, 0, 6, 0 }, { 4, 0, 0, 25, 0 }, { 6, 0, 0, 34, 3 }, { 0, 2, 0, 0, 0 },
        { 2, 2, 0, 0, 0 }, { 4, 2, 0, 25, 0 }, { 6, 2, 0, 6, 0 }, { 0, 1, 1, 35, 3 }, { 2, 1, 1, 34, 3 },
        { 4, 1, 1, 10, 0 }, { 6, 1, 1, 35, 3 } });
}
Arrangement SlightlyHard()
{
    return Fixed({ { 0, 0, 0, 4, 0 }, { 2, 0, 0, 35, 0 }, { 4, 0, 0, 21, 0 }, { 6, 0, 0, 21, 0 }, { 8, 0, 0, 23, 0 },
        { 0, 2, 0, 16, 0 }, { 2, 2, 0, 35, 0 }, { 4, 2, 0, 12, 0 }, { 6, 2, 0, 12, 0 }, { 8, 2, 0, 10, 0 },
        { 1, 1, 1, 13, 0 }, { 3, 1, 1, 10, 0 }, { 5, 1, 1, 23, 0 }, { 7, 1, 1, 16, 0 }, { 2, 1, 2, 34, 0 },
        { 4, 1, 2, 13, 0 }, { 6, 1, 2, 4, 0 }, { 4, 1, 3, 34, 0 } });
}

} // namespace

TEST(BoardPlay, ADealtLevelIsClearedByTapsAndTheCompletedDialogLeadsOn)
{
    BoardScene scene;
    Support::EventRecorder record;
    GameplayUseCase& game = scene.Start(Level(scene, 144, 11, 6, Complete));
    record.Listen(game.Completing(), "Completing");
    record.Listen(game.Completed(), "Completed");
    ASSERT_EQ(scene.presenter->TileCount(), game.Tanzor().CurrentArrangement().Mapping().size());
    EXPECT_EQ(scene.DrawingOrder().size(), scene.presenter->TileCount());

    for (const auto& [p1, p2] : DealtOrder(game.Tanzor().CurrentArrangement())) {
        ASSERT_TRUE(scene.Tap(p1)) << p1.ToString();
        ASSERT_TRUE(scene.Tap(p2)) << p2.ToString();
        ASSERT_EQ(scene.presenter->TileAt(p1), nullptr) << p1.ToString();
    }
    EXPECT_EQ(record.Entries(), (std::vector<std::string> { "Completing" }));
    EXPECT_FALSE(scene.Shown("GameCompletedDialog"));
    ASSERT_TRUE(scene.driver.WaitUntil([&] { return scene.Shown("GameCompletedDialog"); }, 4.0F));
    EXPECT_TRUE(scene.Shown("ModalOverlay"));
    EXPECT_FALSE(scene.Interactable("Undo"));
    EXPECT_FALSE(scene.Interactable("Menu"));

    // The overlay holds taps meant for the board; the dialog's button leads on.
    scene.driver.Advance(0.3F);
    EXPECT_FALSE(scene.Click("Undo"));
    EXPECT_TRUE(scene.Click("GameCompletedDialog/PlayNextLevel"));
    EXPECT_EQ(record.Entries(), (std::vector<std::string> { "Completing", "Completed" }));
    scene.runner.RunFrames(1);
    EXPECT_TRUE(scene.DrawingOrder().empty());
}

TEST(BoardPlay, AGameOverOffersToPlayAgainOrAnotherLevel)
{
    for (const auto option : { GameOverEventArgs::Options::PlayAgain, GameOverEventArgs::Options::PlayAnotherLevel }) {
        BoardScene scene;
        std::vector<PairMove> line;
        GameplayUseCase& game = scene.Start(Level(scene, 36, 6, 4, [&line](const Arrangement& a) {
            auto found = FindDeadEnd(a);
            if (found)
                line = *found;
            return found.has_value();
        }));
        std::vector<GameOverEventArgs::Options> chosen;
        (void)game.GameOver().Subscribe([&](const void*, const GameOverEventArgs& e) { chosen.push_back(e.Option); });
        for (const auto& [p1, p2] : line) {
            ASSERT_TRUE(scene.Tap(p1));
            ASSERT_TRUE(scene.Tap(p2));
        }
        EXPECT_TRUE(game.Tanzor().IsOver());
        ASSERT_TRUE(scene.driver.WaitUntil([&] { return scene.Shown("GameOverDialog"); }, 5.0F));
        scene.driver.Advance(0.3F);
        const bool again = option == GameOverEventArgs::Options::PlayAgain;
        EXPECT_TRUE(scene.Click(again ? "GameOverDialog/PlayAgain" : "GameOverDialog/PlayAnotherLevel"));
        EXPECT_EQ(chosen, (std::vector<GameOverEventArgs::Options> { option }));
        scene.runner.RunFrames(1);
        EXPECT_TRUE(scene.DrawingOrder().empty());
    }
}

TEST(BoardPlay, UndosPutPicturesBackInTheirPlacesInTheDrawingOrder)
{
    BoardScene scene;
    GameplayUseCase& game = scene.Start(Level(scene, 144, 11, 6, Complete));
    const auto moves = DealtOrder(game.Tanzor().CurrentArrangement());
    const std::vector<std::string> fresh = scene.DrawingOrder();
    std::vector<std::vector<std::string>> after;
    for (std::size_t n = 0; n < 3; ++n) {
        ASSERT_TRUE(scene.Tap(moves[n].first));
        ASSERT_TRUE(scene.Tap(moves[n].second));
        scene.runner.RunFrames(1);
        after.push_back(scene.DrawingOrder());
    }
    EXPECT_TRUE(scene.Interactable("Undo"));
    for (int n = 1; n >= 0; --n) {
        ASSERT_TRUE(scene.Click("Undo"));
        scene.runner.RunFrames(1);
        EXPECT_EQ(scene.DrawingOrder(), after[static_cast<std::size_t>(n)]) << "after undoing to move " << n;
    }
    ASSERT_TRUE(scene.Click("Undo"));
    scene.runner.RunFrames(1);
    EXPECT_EQ(scene.DrawingOrder(), fresh);
    EXPECT_FALSE(scene.Interactable("Undo"));
    // The pictures made again show the pieces that now lie there.
    for (const auto& [p, tile] : game.Tanzor().CurrentArrangement().Mapping())
        EXPECT_EQ(scene.presenter->TileAt(p)->Tile(), tile) << p.ToString();
}

TEST(BoardPlay, TintsShowFreeBlockedAndSelectedTilesInTheFrameOfTheTap)
{
    BoardScene scene;
    GameplayUseCase& game = scene.Start(Level(scene, 144, 11, 6, Complete));
    const Configuration& layout = game.Tanzor().CurrentArrangement().CurrentConfiguration();
    const auto tint = [&](const Position& p) { return scene.presenter->TileAt(p)->TileImage()->GetColor(); };
    Position blocked;
    for (const auto& [p, tile] : game.Tanzor().CurrentArrangement().Mapping()) {
        EXPECT_EQ(tint(p), layout.IsAvailable(p) ? UITile::AvailableColor : UITile::UnavailableColor) << p.ToString();
        if (!layout.IsAvailable(p) && layout.IsVisible(p))
            blocked = p;
    }
    const Position first = DealtOrder(game.Tanzor().CurrentArrangement()).front().first;
    ASSERT_TRUE(scene.Tap(first));
    EXPECT_EQ(tint(first), UITile::SelectedColor);
    // A blocked tile takes the tap and changes nothing.
    ASSERT_TRUE(scene.Tap(blocked));
    EXPECT_EQ(tint(blocked), UITile::UnavailableColor);
    EXPECT_EQ(tint(first), UITile::SelectedColor);
    ASSERT_TRUE(scene.Tap(first));
    EXPECT_EQ(tint(first), UITile::AvailableColor);
}

TEST(BoardPlay, ATapGoesToThePictureOnTop)
{
    // A row of three with one laid on the middle, all of different faces (taps only select):
    // each point goes to the picture drawn over it there.
    BoardScene scene;
    scene.Start(std::make_unique<GameplayUseCase>(
                    BoardOf({ { Position(0, 0, 0), 0 }, { Position(2, 0, 0), 1 }, { Position(4, 0, 0), 2 },
                        { Position(2, 0, 1), 3 } }),
                    4, 2, *scene.presenter),
        false);
    const auto pixelOf = [&](const Position& p, Vector2 fraction) {
        const Engine::RectTransform& t = scene.Board().FindChild(BoardScene::TileName(p))->Transform();
        const Engine::Rect r = t.LocalRect();
        return scene.canvas->CanvasToScreen(t.LocalToWorld().Apply({ r.x + r.width * fraction.x, r.y + r.height * fraction.y }));
    };
    // The tile whose picture took the tap at that point of a picture.
    const auto tapped = [&](const Position& p, Vector2 fraction) {
        if (!scene.driver.ClickAt(pixelOf(p, fraction)))
            return std::string("nothing");
        for (const auto& [at, tile] : scene.game->Tanzor().CurrentArrangement().Mapping()) {
            if (scene.presenter->TileAt(at)->Object().InstanceId() == scene.canvas->LastClickedObjectId())
                return at.ToString();
        }
        return std::string("no tile");
    };
    // The left tile's right edge lies over the middle tile's left side, which the upper
    // tile does not reach: the left tile is on top there.
    EXPECT_EQ(tapped(Position(0, 0, 0), { 0.97F, 0.5F }), "(0,0,0)");
    // Where the upper tile covers the middle one, it takes the tap.
    EXPECT_EQ(tapped(Position(2, 0, 0), { 0.6F, 0.6F }), "(2,0,1)");
    // The left tile's lower right corner, right of its bottom side, is transparent: the
    // middle tile's side shows there and takes the tap.
    EXPECT_EQ(tapped(Position(0, 0, 0), { 0.97F, 0.03F }), "(2,0,0)");
    // So is the upper tile's upper left corner, above its left side: the background shows
    // there, and the tap goes nowhere.
    EXPECT_EQ(tapped(Position(2, 0, 1), { 0.03F, 0.97F }), "nothing");
    // Each tap acted on the tile it reached: the free upper tile is selected (the blocked
    // middle one ignored the taps), and a tap on its face takes the selection back.
    EXPECT_EQ(scene.presenter->CurrentSelection(), *scene.game->Tanzor().CurrentArrangement().Mapping().find(Position(2, 0, 1)));
    EXPECT_EQ(tapped(Position(2, 0, 1), { 0.5F, 0.5F }), "(2,0,1)");
    EXPECT_EQ(scene.presenter->CurrentSelection(), nullptr);
}

TEST(BoardPlay, AMatchLeavesQuicklyWithoutHoldingUpTheNextTap)
{
    BoardScene scene;
    GameplayUseCase& game = scene.Start(Level(scene, 144, 11, 6, Complete));
    const auto moves = DealtOrder(game.Tanzor().CurrentArrangement());
    ASSERT_TRUE(scene.Tap(moves[0].first));
    ASSERT_TRUE(scene.Tap(moves[0].second));
    EXPECT_EQ(scene.presenter->LeavingCount(), 2);
    EXPECT_EQ(scene.presenter->TileAt(moves[0].first), nullptr);
    // The next frame's tap is handled while the pair is still leaving.
    ASSERT_TRUE(scene.Tap(moves[1].first));
    EXPECT_EQ(scene.presenter->CurrentSelection(), *game.Tanzor().CurrentArrangement().Mapping().find(moves[1].first));
    EXPECT_EQ(scene.presenter->LeavingCount(), 2);
    scene.driver.Advance(UIGameplayUseCasePresenter::MatchSeconds);
    EXPECT_EQ(scene.presenter->LeavingCount(), 0);
    // An undo right after a match takes the leaving pictures away at once.
    ASSERT_TRUE(scene.Tap(moves[1].second));
    ASSERT_TRUE(scene.Click("Undo"));
    EXPECT_EQ(scene.presenter->LeavingCount(), 0);
    EXPECT_NE(scene.presenter->TileAt(moves[1].second), nullptr);
}

TEST(BoardPlay, TheHintedPairPulsesAndRestsAgainWhenTheHintGoes)
{
    BoardScene scene;
    GameplayUseCase& game = scene.Start(Level(scene, 144, 11, 6, Complete));
    game.Tanzor().Hint();
    const MatchPtr hint = game.Tanzor().CurrentHint();
    ASSERT_NE(hint, nullptr);
    UITile* first = scene.presenter->TileAt(hint->P1());
    UITile* second = scene.presenter->TileAt(hint->P2());
    std::vector<UITile*> others;
    for (const auto& [p, tile] : game.Tanzor().CurrentArrangement().Mapping()) {
        if (p != hint->P1() && p != hint->P2())
            others.push_back(scene.presenter->TileAt(p));
    }
    const auto scale = [](const UITile* t) { return t->TileMotion()->Object().Transform().LocalScale().x; };
    scene.driver.Advance(0.3F);
    EXPECT_GT(scale(first), 1.02F);
    EXPECT_GT(scale(second), 1.02F);
    // It swells and settles, over and over.
    float smallest = 2.0F;
    float largest = 0.0F;
    for (int frame = 0; frame < 120; ++frame) {
        scene.runner.RunFrames(1);
        smallest = std::min(smallest, scale(first));
        largest = std::max(largest, scale(first));
    }
    EXPECT_LT(smallest, 1.01F);
    EXPECT_NEAR(largest, BoardLayout::HintSwell, 0.01F);
    for (const UITile* t : others) {
        EXPECT_FALSE(t->TileMotion()->Enabled());
        EXPECT_EQ(scale(t), 1.0F);
    }

    // The same pair hinted again fires again; a new pair moves the pulse; no hint rests.
    game.Tanzor().SetCurrentHint(std::make_shared<Match>(hint->P1(), hint->P2(), hint->Type()));
    EXPECT_TRUE(first->TileMotion()->IsTriggerSet("Hinted"));
    game.Tanzor().ResetHint();
    EXPECT_FALSE(first->IsHinted());
    scene.driver.Advance(0.2F);
    EXPECT_EQ(scale(first), 1.0F);
    EXPECT_EQ(scale(second), 1.0F);
    EXPECT_FALSE(scene.runner.GetWorld().NeedsNextFrame());
}

TEST(BoardPlay, LaterBoardsOnOnePresenterAreCentredLikeTheFirst)
{
    struct Step {
        Arrangement (*make)();
        int width;
        int height;
    };
    const std::vector<Step> steps { { &SameTiles, 8, 3 }, { &ExtraLayers, 6, 3 }, { &SlightlyHard, 6, 3 } };
    // Where a presenter of its own puts each tutorial board.
    std::vector<Vector2> alone;
    for (const Step& step : steps) {
        BoardScene scene;
        scene.Start(std::make_unique<GameplayUseCase>(step.make(), step.width, step.height, *scene.presenter), false);
        alone.push_back(scene.Board().Transform().AnchoredPosition());
    }
    BoardScene scene;
    for (std::size_t n = 0; n < steps.size(); ++n) {
        scene.Start(std::make_unique<GameplayUseCase>(steps[n].make(), steps[n].width, steps[n].height, *scene.presenter),
            false);
        const Vector2 at = scene.Board().Transform().AnchoredPosition();
        EXPECT_NEAR(at.x, alone[n].x, 0.001F) << "board " << n + 1;
        EXPECT_NEAR(at.y, alone[n].y, 0.001F) << "board " << n + 1;
        // Centred: the pictures' centres lie evenly about the surface's centre.
        float minX = 1e9F, maxX = -1e9F, minY = 1e9F, maxY = -1e9F;
        for (const auto& [p, tile] : scene.game->Tanzor().CurrentArrangement().Mapping()) {
            const Vector2 c = scene.presenter->TileAt(p)->Object().Transform().LocalPosition() + at;
            minX = std::min(minX, c.x);
            maxX = std::max(maxX, c.x);
            minY = std::min(minY, c.y);
            maxY = std::max(maxY, c.y);
        }
        EXPECT_NEAR(minX + maxX, 0.0F, 0.01F) << "board " << n + 1;
        EXPECT_NEAR(minY + maxY, 0.0F, 0.01F) << "board " << n + 1;
        scene.presenter->SetCompleted();
        scene.runner.RunFrames(1);
    }
}

TEST(BoardPlay, TheRandomLevelInvitesAReviewUntilThePlayerRates)
{
    BoardScene scene;
    QuilloryContext::SetCurrentGameMode(QuilloryContext::GameMode::Random);
    const auto start = [&] { scene.Start(Level(scene, 36, 6, 4, Complete)); };

    start();
    ASSERT_TRUE(scene.Shown("ReviewDialog"));
    EXPECT_FALSE(scene.Interactable("Menu"));
    scene.driver.Advance(0.3F);
    EXPECT_FALSE(scene.Tap(scene.game->Tanzor().CurrentArrangement().Mapping().begin()->first));
    // Not now: nothing is stored and the next random board asks again.
    EXPECT_TRUE(scene.Click("ReviewDialog/Cancel"));
    EXPECT_FALSE(scene.Shown("ReviewDialog"));
    EXPECT_FALSE(scene.Shown("ModalOverlay"));
    EXPECT_TRUE(scene.Interactable("Menu"));
    EXPECT_TRUE(scene.Interactable("Undo"));
    EXPECT_FALSE(scene.platform.prefs.HasKey(ReviewUseCase::ReviewedDateTimeKey));

    start();
    ASSERT_TRUE(scene.Shown("ReviewDialog"));
    scene.driver.Advance(0.3F);
    EXPECT_TRUE(scene.Click("ReviewDialog/RateApp"));
    EXPECT_FALSE(scene.Shown("ReviewDialog"));
    ASSERT_EQ(scene.platform.urls.urls.size(), 1U);
    EXPECT_EQ(scene.platform.urls.urls[0].rfind("market://details?id=", 0), 0U);
    EXPECT_TRUE(scene.platform.prefs.HasKey(ReviewUseCase::ReviewedDateTimeKey));

    // Rated: no more invitations; a daily level never invites.
    start();
    EXPECT_FALSE(scene.Shown("ReviewDialog"));
    scene.platform.prefs.DeleteKey(ReviewUseCase::ReviewedDateTimeKey);
    QuilloryContext::SetCurrentGameMode(QuilloryContext::GameMode::Four);
    start();
    EXPECT_FALSE(scene.Shown("ReviewDialog"));
}

TEST(BoardPlay, AMissingTileSetStillGivesAPlayableBoard)
{
    BoardScene scene;
    Engine::Testing::ScratchFolder empty;
    Engine::Resources none(empty.Path());
    Engine::Resources::SetCurrent(&none);
    Engine::CapturingLogSink log;
    GameplayUseCase& game = scene.Start(std::make_unique<GameplayUseCase>(
        BoardOf({ { Position(0, 0, 0), 5 }, { Position(2, 0, 0), 5 } }), 4, 2, *scene.presenter), false);
    Engine::Resources::SetCurrent(&scene.assets);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "has 0 pictures for 42 faces"));
    EXPECT_EQ(scene.presenter->TileAt(Position(0, 0, 0))->TileImage()->GetPicture(), nullptr);
    ASSERT_TRUE(scene.Tap(Position(0, 0, 0)));
    ASSERT_TRUE(scene.Tap(Position(2, 0, 0)));
    EXPECT_TRUE(game.Tanzor().IsCompleted());
}

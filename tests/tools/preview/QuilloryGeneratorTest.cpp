// The game loop on the board's template: a cleared board, once the player leaves the
// completed dialog, is followed by the next seed with twice the tiles.

#include "layouts/BoardScene.h"
#include "model/PerlinNoiseConfigurationGenerator.h"
#include "support/PlayLines.h"
#include "tools/preview/QuilloryGenerator.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <vector>

using namespace Quillory::Testing;
using Korvanel::Games::Quillory::Model::PerlinNoiseConfigurationGenerator;
using Korvanel::Games::Quillory::Tools::Preview::QuilloryGenerator;

namespace {

// Takes the pair through the session, as a tap on each picture would: where a picture lies
// under a higher one's edge, a tap on its centre lands on the other.
void Take(QuilloryGenerator& loop, const PairMove& pair)
{
    auto& session = loop.UseCase()->Tanzor();
    for (const auto& p : { pair.first, pair.second }) {
        const auto* tile = session.CurrentArrangement().Mapping().find(p);
        ASSERT_NE(tile, nullptr) << p.ToString();
        const auto picked = *tile;
        session.Select(picked);
    }
}

TEST(QuilloryGeneratorTest, ACompletedGameLeadsToTheNextSeedWithTwiceTheTiles)
{
    BoardScene scene;
    auto& loop = scene.runner.GetWorld().CreateObject("GameLoop").AddComponent<QuilloryGenerator>();
    loop.SetSeed(5);
    loop.SetNumberOfTiles(36);
    loop.SetWidth(8);
    loop.SetHeight(5);
    scene.runner.RunFrames(1);
    ASSERT_NE(loop.UseCase(), nullptr) << "the first board comes on the first frame";
    EXPECT_EQ(loop.Presenter(), scene.presenter);
    // The deal is the arrangement's own; a board dealt whole is cleared in its dealt order.
    // The last board's pictures leave when the frame ends.
    for (int attempt = 0; attempt < 50 && !loop.UseCase()->Tanzor().CurrentArrangement().WasDealtComplete(); ++attempt) {
        loop.GenerateGame();
        scene.runner.RunFrames(1);
    }
    ASSERT_TRUE(loop.UseCase()->Tanzor().CurrentArrangement().WasDealtComplete());
    EXPECT_EQ(loop.Seed(), 5);
    EXPECT_EQ(scene.presenter->TileCount(), 36U);

    for (const PairMove& pair : DealtOrder(loop.UseCase()->Tanzor().CurrentArrangement()))
        Take(loop, pair);
    ASSERT_TRUE(scene.driver.WaitUntil([&] { return scene.Shown("GameCompletedDialog"); }, 4.0F));
    scene.driver.Advance(0.3F);
    ASSERT_TRUE(scene.Click("GameCompletedDialog/PlayNextLevel"));
    EXPECT_EQ(loop.Seed(), 6);
    EXPECT_EQ(loop.NumberOfTiles(), 72);

    scene.runner.RunFrames(2);
    ASSERT_NE(loop.UseCase(), nullptr);
    EXPECT_FALSE(loop.UseCase()->Tanzor().IsCompleted()) << "a fresh game";
    const auto next = PerlinNoiseConfigurationGenerator().Configuration(6, 72, 8, 5);
    EXPECT_EQ(loop.UseCase()->Tanzor().CurrentArrangement().Mapping().size(), static_cast<std::size_t>(next.Size()));
    EXPECT_EQ(scene.presenter->TileCount(), static_cast<std::size_t>(next.Size()));
    EXPECT_EQ(scene.DrawingOrder().size(), static_cast<std::size_t>(next.Size())) << "only the new board's pictures";
}

TEST(QuilloryGeneratorTest, ALostGameIsPlayedAgainOrFollowedByTheNextSeedWithAsManyTiles)
{
    using Options = Korvanel::Games::Quillory::UseCases::Gameplay::API::GameOverEventArgs::Options;
    for (const Options option : { Options::PlayAgain, Options::PlayAnotherLevel }) {
        BoardScene scene;
        auto& loop = scene.runner.GetWorld().CreateObject("GameLoop").AddComponent<QuilloryGenerator>();
        loop.SetSeed(5);
        loop.SetNumberOfTiles(36);
        loop.SetWidth(6);
        loop.SetHeight(4);
        scene.runner.RunFrames(1);
        ASSERT_NE(loop.UseCase(), nullptr);
        std::optional<std::vector<PairMove>> line;
        for (int attempt = 0; attempt < 50 && !line; ++attempt) {
            line = FindDeadEnd(loop.UseCase()->Tanzor().CurrentArrangement());
            if (!line) {
                loop.GenerateGame();
                scene.runner.RunFrames(1);
            }
        }
        ASSERT_TRUE(line.has_value());
        for (const PairMove& pair : *line)
            Take(loop, pair);
        ASSERT_TRUE(scene.driver.WaitUntil([&] { return scene.Shown("GameOverDialog"); }, 5.0F));
        scene.driver.Advance(0.3F);
        ASSERT_TRUE(scene.Click(option == Options::PlayAgain ? "GameOverDialog/PlayAgain" : "GameOverDialog/PlayAnotherLevel"));
        scene.runner.RunFrames(2);
        EXPECT_EQ(loop.Seed(), option == Options::PlayAgain ? 5 : 6);
        EXPECT_EQ(loop.NumberOfTiles(), 36);
        const auto next = PerlinNoiseConfigurationGenerator().Configuration(loop.Seed(), 36, 6, 4);
        EXPECT_EQ(scene.presenter->TileCount(), static_cast<std::size_t>(next.Size()));
        EXPECT_FALSE(loop.UseCase()->Tanzor().IsOver());
    }
}

} // namespace

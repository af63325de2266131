// Frames of a 144-tile board must not touch the heap once it is drawn: idle, while the
// hinted pair pulses and while a matched pair leaves.

#include "BoardScene.h"

#include "support/CountingAllocator.h"
#include "support/PlayLines.h"

#include <gtest/gtest.h>

using namespace Quillory::Testing;
using Korvanel::Games::Quillory::UseCases::Gameplay::API::Data;
using Support::CountingAllocator;

namespace {

std::size_t AllocationsOver(BoardScene& scene, int frames)
{
    const std::size_t before = CountingAllocator::Count();
    scene.runner.RunFrames(frames);
    return CountingAllocator::Count() - before;
}

} // namespace

TEST(BoardAllocation, FramesOfADrawnBoardAllocateNothing)
{
    BoardScene scene;
    std::unique_ptr<GameplayUseCase> level;
    for (int seed = 1; level == nullptr || !level->Tanzor().CurrentArrangement().WasDealtComplete(); ++seed)
        level = std::make_unique<GameplayUseCase>(Data(seed, 144, 11, 6), scene.alerts, *scene.presenter);
    GameplayUseCase& game = scene.Start(std::move(level));
    scene.runner.RunFrames(3);
    EXPECT_EQ(AllocationsOver(scene, 60), 0U) << "idle";

    game.Tanzor().Hint();
    scene.runner.RunFrames(2);
    EXPECT_EQ(AllocationsOver(scene, 60), 0U) << "hint pulsing";
    game.Tanzor().ResetHint();

    const auto pair = DealtOrder(game.Tanzor().CurrentArrangement()).front();
    ASSERT_TRUE(scene.Tap(pair.first));
    ASSERT_TRUE(scene.Tap(pair.second));
    // The frame after the tap flushes the destroyed pictures; then the exit plays on.
    scene.runner.RunFrames(1);
    ASSERT_EQ(scene.presenter->LeavingCount(), 2);
    EXPECT_EQ(AllocationsOver(scene, 20), 0U) << "pair leaving";
    EXPECT_EQ(scene.presenter->LeavingCount(), 0);
}

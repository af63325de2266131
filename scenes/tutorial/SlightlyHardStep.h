/*
 * Declares the step for the four-layer board, which adds texts to the game, hints and match count
 * that StepBase runs.
 */
#pragma once

#include "scenes/tutorial/StepBase.h"

#include <string_view>

namespace Korvanel::Games::Quillory::UseCases::Tutorial::Impl {

// The last board: four layers, and where the undo button is.
class SlightlyHardStep final : public StepBase {
public:
    // Handed through StepBase to the game; the longest rows of this board have five tiles.
    static constexpr int GameplayWidth = 6;
    static constexpr int GameplayHeight = 3;

    SlightlyHardStep(Banner& bnc, Alert& anc, Gameplay::API::IGameplayUseCaseOutputPort& p);

    void Start() override;
    [[nodiscard]] std::string_view ID() const override { return "3"; }

protected:
    void HandleGameplayCompleted(const void* sender, const Base::EventArgs& e) override;
    void HandleTilesMatched(const void* sender, const Base::EventArgs& e) override;
};

} // namespace Korvanel::Games::Quillory::UseCases::Tutorial::Impl

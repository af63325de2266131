/*
 * Declares the step for the one-row board, which adds texts to the game, hints and match count
 * that StepBase runs.
 */
#pragma once

#include "scenes/tutorial/StepBase.h"

#include <string_view>

namespace Korvanel::Games::Quillory::UseCases::Tutorial::Impl {

// The first board: one row, matched from the ends inwards.
class SameTilesStep final : public StepBase {
public:
    // Handed through StepBase to the game. It is not the tile count: the row has six tiles.
    static constexpr int GameplayWidth = 8;
    static constexpr int GameplayHeight = 3;

    SameTilesStep(Banner& bnc, Alert& anc, Gameplay::API::IGameplayUseCaseOutputPort& p);

    void Start() override;
    [[nodiscard]] std::string_view ID() const override { return "1"; }

protected:
    void HandleGameplayCompleted(const void* sender, const Base::EventArgs& e) override;
    void HandleTilesMatched(const void* sender, const Base::EventArgs& e) override;
};

} // namespace Korvanel::Games::Quillory::UseCases::Tutorial::Impl

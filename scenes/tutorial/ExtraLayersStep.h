#pragma once

#include "scenes/tutorial/StepBase.h"

#include <string_view>

namespace Korvanel::Games::Quillory::UseCases::Tutorial::Impl {

// The second board: a layer on top, and the rule of free tiles.
class ExtraLayersStep final : public StepBase {
public:
    static constexpr int GameplayWidth = 6;
    static constexpr int GameplayHeight = 3;

    ExtraLayersStep(Banner& bnc, Alert& anc, Gameplay::API::IGameplayUseCaseOutputPort& p);

    void Start() override;
    [[nodiscard]] std::string_view ID() const override { return "2"; }

protected:
    void HandleGameplayCompleted(const void* sender, const Base::EventArgs& e) override;
    void HandleTilesMatched(const void* sender, const Base::EventArgs& e) override;
};

} // namespace Korvanel::Games::Quillory::UseCases::Tutorial::Impl

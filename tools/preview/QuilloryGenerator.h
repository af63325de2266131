#pragma once

#include "base/Event.h"
#include "engine/core/Component.h"
#include "gameplay/gameplay/GameOverEventArgs.h"

#include <cstdint>
#include <memory>

namespace Korvanel::Games::Quillory::UseCases::Gameplay::Impl {
class GameplayUseCase;
}
namespace Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl {
class UIGameplayUseCasePresenter;
}

namespace Korvanel::Games::Quillory::Tools::Preview {

// Plays generated boards one after another on the scene's board presenter: each completed
// board leads to the next seed with twice the tiles. The first board comes on the first
// frame, once the presenter has found its surface. A lost board is played again, or the
// next seed with as many tiles, as the player chooses.
class QuilloryGenerator : public Engine::Component {
public:
    using GameplayUseCase = UseCases::Gameplay::Impl::GameplayUseCase;
    using UIGameplayUseCasePresenter = UseCases::Gameplay::ScreenUI::Impl::UIGameplayUseCasePresenter;

    QuilloryGenerator();
    ~QuilloryGenerator() override;
    QuilloryGenerator(const QuilloryGenerator&) = delete;
    QuilloryGenerator& operator=(const QuilloryGenerator&) = delete;

    // The level to play next (or being played).
    [[nodiscard]] std::int32_t Seed() const { return seed; }
    void SetSeed(std::int32_t value) { seed = value; }
    [[nodiscard]] std::int32_t NumberOfTiles() const { return numberOfTiles; }
    void SetNumberOfTiles(std::int32_t value) { numberOfTiles = value; }
    [[nodiscard]] std::int32_t Width() const { return width; }
    void SetWidth(std::int32_t value) { width = value; }
    [[nodiscard]] std::int32_t Height() const { return height; }
    void SetHeight(std::int32_t value) { height = value; }

    [[nodiscard]] GameplayUseCase* UseCase() const { return useCase.get(); }
    [[nodiscard]] UIGameplayUseCasePresenter* Presenter() const { return presenter; }

    // Lets go of the previous game, clears the presenter's board and starts the level.
    void GenerateGame();

protected:
    void Start() override { GenerateGame(); }
    void OnDestroy() override { Release(); }

private:
    void Release();
    void HandleCompleted(const void* sender, const ::Base::EventArgs& e);
    void HandleGameOver(const void* sender, const UseCases::Gameplay::API::GameOverEventArgs& e);

    std::int32_t seed = 1;
    std::int32_t numberOfTiles = 36;
    std::int32_t width = 12;
    std::int32_t height = 8;
    std::unique_ptr<GameplayUseCase> useCase;
    UIGameplayUseCasePresenter* presenter = nullptr;
};

} // namespace Korvanel::Games::Quillory::Tools::Preview

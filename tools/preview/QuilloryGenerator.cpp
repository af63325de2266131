#include "tools/preview/QuilloryGenerator.h"

#include "engine/core/Scene.h"
#include "gameplay/board/UIGameplayUseCasePresenter.h"
#include "gameplay/gameplay/GameplayUseCase.h"

namespace Korvanel::Games::Quillory::Tools::Preview {

using ::Base::Bind;

QuilloryGenerator::QuilloryGenerator() = default;
QuilloryGenerator::~QuilloryGenerator() = default;

void QuilloryGenerator::GenerateGame()
{
    Release();
    presenter = Engine::Scene::FindObjectOfType<UIGameplayUseCasePresenter>();
    if (presenter == nullptr)
        return;
    presenter->SetCompleted();
    useCase = std::make_unique<GameplayUseCase>(
        UseCases::Gameplay::API::Data(seed, numberOfTiles, width, height), nullptr, *presenter);
    useCase->Completed() += Bind<&QuilloryGenerator::HandleCompleted>(this);
    useCase->GameOver() += Bind<&QuilloryGenerator::HandleGameOver>(this);
    useCase->RegisterForEvents();
    presenter->RegisterForEvents();
    // Fitted to its own extent: the boards grow from one to the next.
    useCase->Start(true);
}

void QuilloryGenerator::Release()
{
    if (useCase == nullptr)
        return;
    useCase->Completed() -= Bind<&QuilloryGenerator::HandleCompleted>(this);
    useCase->GameOver() -= Bind<&QuilloryGenerator::HandleGameOver>(this);
    useCase->UnregisterForEvents();
    if (presenter != nullptr)
        presenter->UnregisterForEvents();
    useCase.reset();
}

void QuilloryGenerator::HandleCompleted(const void* /*sender*/, const ::Base::EventArgs& /*e*/)
{
    seed += 1;
    numberOfTiles *= 2;
    // The use case is still raising the event: it is replaced on the next frame.
    PerformAction([this] { GenerateGame(); });
}

} // namespace Korvanel::Games::Quillory::Tools::Preview

namespace Korvanel::Games::Quillory::Tools::Preview {

void QuilloryGenerator::HandleGameOver(const void* /*sender*/, const UseCases::Gameplay::API::GameOverEventArgs& e)
{
    // The board is gone once the player chose; without a new one the window would stay empty.
    if (e.Option == UseCases::Gameplay::API::GameOverEventArgs::Options::PlayAnotherLevel)
        seed += 1;
    PerformAction([this] { GenerateGame(); });
}

} // namespace Korvanel::Games::Quillory::Tools::Preview

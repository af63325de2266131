#include "scenes/tutorial/TutorialScene.h"

#include "scenes/tutorial/TutorialUseCase.h"

namespace Korvanel::Games::Quillory::Scenes {

bool TutorialScene::IsCompleted()
{
    return UseCases::Tutorial::Impl::TutorialUseCase::IsCompleted();
}

} // namespace Korvanel::Games::Quillory::Scenes

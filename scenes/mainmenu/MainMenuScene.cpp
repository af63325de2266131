#include "scenes/mainmenu/MainMenuScene.h"

#include "engine/platform/Application.h"

namespace Korvanel::Games::Quillory::Scenes {

void MainMenuScene::HandleBackButtonPressed()
{
    Engine::Application::Current().Quit();
}

} // namespace Korvanel::Games::Quillory::Scenes

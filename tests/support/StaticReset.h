#pragma once

#include "common/device/DeviceHelper.h"
#include "common/interapp/LikeButtonHelper.h"
#include "gameplay/themes/ThemeGateway.h"
#include "gameplay/themes/ThemePictures.h"
#include "gameplay/context/QuilloryContext.h"
#include "scenes/mainmenu/MainMenuScene.h"

namespace Quillory::Testing {

// Puts the per-process state of the static services back to how a fresh process finds
// it, so each test starts clean. Only tests reach these.
class StaticReset {
public:
    static void DeviceHelper() { Korvanel::Common::Device::DeviceHelper::ResetCaches(); }
    static void LikeButtonHelper() { Korvanel::Common::InterApp::LikeButtonHelper::ResetTurn(); }
    static void QuilloryContext() { Korvanel::Games::Quillory::Context::QuilloryContext::Reset(); }
    static void MainMenuScene() { Korvanel::Games::Quillory::Scenes::MainMenuScene::Reset(); }
    static void ThemeGateway() { Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl::ThemeGateway::Reset(); }
    static void ThemePictures() { Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl::ThemePictures::Reset(); }
    // Everything the game's screens keep per process.
    static void GameScreens()
    {
        QuilloryContext();
        MainMenuScene();
        ThemeGateway();
        ThemePictures();
        DeviceHelper();
    }
};

} // namespace Quillory::Testing

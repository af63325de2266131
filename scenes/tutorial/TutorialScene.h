#pragma once

#include "base/EventArgs.h"
#include "scenes/base/ISceneGraph.h"
#include "scenes/base/SceneBase.h"

#include <memory>

namespace Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl {
class UIGameplayUseCasePresenter;
}
namespace Korvanel::Games::Quillory::UseCases::Tutorial::API {
class ITutorialUseCaseInputPort;
}

namespace Korvanel::Games::Quillory::Scenes {

// The tutorial screen: three fixed boards with instructions, then on to the main menu. Its
// template holds the board; the banner and the alert come from the platform scene. A
// screen made once the tutorial is completed goes straight on at its first frame.
class TutorialScene : public SceneBase {
public:
    // Followed when the tutorial has finished.
    static inline Edge Completed;

    TutorialScene();
    ~TutorialScene() override;

    [[nodiscard]] static bool IsCompleted();

    [[nodiscard]] std::string_view Name() const override { return "Tutorial"; }

protected:
    void Awake() override;
    void Start() override;
    void RegisterForEvents() override;
    void UnregisterForEvents() override;

private:
    void HandleTutorialCompleted(const void* sender, const Base::EventArgs& e);

    // None when the screen found no board or no notices to play it with.
    std::unique_ptr<UseCases::Tutorial::API::ITutorialUseCaseInputPort> tutorialUseCase;
    UseCases::Gameplay::ScreenUI::Impl::UIGameplayUseCasePresenter* gameplayPresenter = nullptr;
};

} // namespace Korvanel::Games::Quillory::Scenes

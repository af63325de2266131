#pragma once

#include "base/PropertyChangedEventArgs.h"
#include "engine/core/Component.h"
#include "engine/ui/TweenFinishedEventArgs.h"

namespace Engine {
class Button;
class GameObject;
class Text;
class Tweener;
} // namespace Engine

namespace Korvanel::Games::Quillory::UseCases::Audio::API {
class IAudioUseCaseInputPort;
}
namespace Korvanel::Games::Quillory::UseCases::AutoHint::API {
class IAutoHintUseCaseInputPort;
}
namespace Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl {
struct Theme;
}

namespace Korvanel::Games::Quillory {

// The in-game menu: the music, sounds and hints switches, two apps of the maker to try,
// and the links to the community, feedback and the maker's page.
//
// The switches belong to the use cases the gameplay screen hands over (none while it does
// not listen); the labels say where each switch stands and follow every change. The
// panel opens from its button and closes from it, from a press beside the panel, or
// after a link sent the player away; it fades and grows in a fifth of a second and takes
// no press once closing.
class UIGameplayMenuPresenter : public Engine::Component {
public:
    static constexpr float OpenSeconds = 0.2F;
    static constexpr float CloseSeconds = 0.15F;
    // How much smaller the panel is when it starts to open or ends closing.
    static constexpr float ClosedScale = 0.9F;
    // The alpha of an audio switch the theme has no sounds for.
    static constexpr float UnavailableAlpha = 0.4F;

    // The use cases whose switches the menu shows and flips; none allowed.
    void SetAutoHintUseCase(UseCases::AutoHint::API::IAutoHintUseCaseInputPort* useCase);
    void SetAudioUseCase(UseCases::Audio::API::IAudioUseCaseInputPort* useCase);
    // Only a theme with sounds lets the player switch its music and sounds.
    void HandleTheme(const UseCases::Gameplay::ScreenUI::Impl::Theme& t);

    void HandleBt1Clicked();
    void HandleBt2Clicked();
    void HandleJoinOurCommunityButtonClicked();
    void HandleBtSendFeedbackClicked();
    void HandleBtKorvanelGamesClicked();
    void HandleBtAutoHintClicked();
    void HandleBtBackgroundMusicClicked();
    void HandleBtSoundEffectsClicked();
    // The menu's own button opens and closes it; a press beside the open panel closes it.
    void HandleBtMenuClicked();
    void HandleMenuOverlayClicked();

    [[nodiscard]] bool IsOpen() const { return open; }
    void Open();
    void Close();

    // Set in the template.
    void SetBt1(Engine::Text* value) { bt1 = value; }
    void SetBt2(Engine::Text* value) { bt2 = value; }
    void SetBtAutoHint(Engine::Text* value) { btAutoHint = value; }
    void SetBackgroundMusicText(Engine::Text* value) { backgroundMusicText = value; }
    void SetSoundEffectsText(Engine::Text* value) { soundEffectsText = value; }
    void SetBtBackgroundMusic(Engine::Button* value) { btBackgroundMusic = value; }
    void SetBtSoundEffects(Engine::Button* value) { btSoundEffects = value; }
    // The panel (with a Tweener and a CanvasGroup) and the press-catcher beside it; both
    // hidden while the menu is closed.
    void SetPanel(Engine::GameObject* value) { panel = value; }
    void SetOverlay(Engine::GameObject* value) { overlay = value; }

protected:
    void Awake() override;
    // Lets go of the use cases still set: the audio one lives for the whole run.
    void OnDestroy() override;

private:
    void RefreshAutoHintLabel();
    void RefreshAudioLabels();
    void HandleAutoHintPropertyChanged(const void* sender, const ::Base::PropertyChangedEventArgs& e);
    void HandleAudioPropertyChanged(const void* sender, const ::Base::PropertyChangedEventArgs& e);
    void HandlePanelTweenFinished(const void* sender, const Engine::TweenFinishedEventArgs& e);
    [[nodiscard]] Engine::Tweener* PanelTweener() const;

    UseCases::AutoHint::API::IAutoHintUseCaseInputPort* autoHintUseCase = nullptr;
    UseCases::Audio::API::IAudioUseCaseInputPort* audioUseCase = nullptr;
    Engine::Text* bt1 = nullptr;
    Engine::Text* bt2 = nullptr;
    Engine::Text* btAutoHint = nullptr;
    Engine::Text* backgroundMusicText = nullptr;
    Engine::Text* soundEffectsText = nullptr;
    Engine::Button* btBackgroundMusic = nullptr;
    Engine::Button* btSoundEffects = nullptr;
    Engine::GameObject* panel = nullptr;
    Engine::GameObject* overlay = nullptr;
    bool open = false;
    bool listensToPanel = false;
};

} // namespace Korvanel::Games::Quillory

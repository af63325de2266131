/*
 * Drives the in-game menu: its panel, its three switches and its outgoing links. A switch press
 * only flips the value in its use case; the label changes when that use case raises
 * PropertyChanged, so changes made elsewhere show up too. Opening and closing flip the open flag
 * at once while the panel catches up by tween, and HandlePanelTweenFinished hides it when a
 * closing fade ends. The panel has to be set before Awake, where that handler is attached.
 */
#include "gameplay/menu/UIGameplayMenuPresenter.h"

#include "base/Delegate.h"
#include "common/app/KorvanelGamesAppNumber.h"
#include "common/interapp/InterApp.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweener.h"
#include "gameplay/audio/IAudioUseCaseInputPort.h"
#include "gameplay/autohint/IAutoHintUseCaseInputPort.h"
#include "gameplay/themes/Theme.h"

#include <string>

namespace Korvanel::Games::Quillory {

using Common::App::KorvanelGamesAppNumber;
using Common::InterApp::InterApp;

namespace {

// The name carries its own trailing space: "Music " with true gives "Music On".
std::string Switch(const char* name, bool on)
{
    return std::string(name) + (on ? "On" : "Off");
}

void SetText(Engine::Text* label, std::string text)
{
    if (label != nullptr)
        label->SetText(std::move(text));
}

void SetAvailable(Engine::Button* button, bool available)
{
    if (button == nullptr)
        return;
    button->SetInteractable(available);
    // A switch that cannot be used looks it.
    if (auto* group = button->Object().GetComponent<Engine::CanvasGroup>())
        group->SetAlpha(available ? 1.0F : UIGameplayMenuPresenter::UnavailableAlpha);
}

} // namespace

void UIGameplayMenuPresenter::Awake()
{
    SetText(bt1, "Play Ulmira");
    SetText(bt2, "Play Solitaire");
    if (Engine::Tweener* tweener = PanelTweener()) {
        tweener->Finished() += ::Base::Bind<&UIGameplayMenuPresenter::HandlePanelTweenFinished>(this);
        listensToPanel = true;
    }
}

// Handing in null makes the setters unsubscribe, so use cases that outlive the menu keep no
// handler into it.
void UIGameplayMenuPresenter::OnDestroy()
{
    SetAutoHintUseCase(nullptr);
    SetAudioUseCase(nullptr);
    if (listensToPanel) {
        if (Engine::Tweener* tweener = PanelTweener())
            tweener->Finished() -= ::Base::Bind<&UIGameplayMenuPresenter::HandlePanelTweenFinished>(this);
        listensToPanel = false;
    }
}

// Leaves the old use case before taking the new one, so handing in the same one again still ends
// with one subscription. With null the label keeps its last text.
void UIGameplayMenuPresenter::SetAutoHintUseCase(UseCases::AutoHint::API::IAutoHintUseCaseInputPort* useCase)
{
    if (autoHintUseCase != nullptr)
        autoHintUseCase->PropertyChanged() -= ::Base::Bind<&UIGameplayMenuPresenter::HandleAutoHintPropertyChanged>(this);
    autoHintUseCase = useCase;
    if (autoHintUseCase != nullptr)
        autoHintUseCase->PropertyChanged() += ::Base::Bind<&UIGameplayMenuPresenter::HandleAutoHintPropertyChanged>(this);
    RefreshAutoHintLabel();
}

void UIGameplayMenuPresenter::SetAudioUseCase(UseCases::Audio::API::IAudioUseCaseInputPort* useCase)
{
    if (audioUseCase != nullptr)
        audioUseCase->PropertyChanged() -= ::Base::Bind<&UIGameplayMenuPresenter::HandleAudioPropertyChanged>(this);
    audioUseCase = useCase;
    if (audioUseCase != nullptr)
        audioUseCase->PropertyChanged() += ::Base::Bind<&UIGameplayMenuPresenter::HandleAudioPropertyChanged>(this);
    RefreshAudioLabels();
}

// Changes only whether the buttons can be pressed and how they look; the music and sound settings
// and their labels stay as they are.
void UIGameplayMenuPresenter::HandleTheme(const UseCases::Gameplay::ScreenUI::Impl::Theme& t)
{
    SetAvailable(btBackgroundMusic, t.AreSoundsAvailable());
    SetAvailable(btSoundEffects, t.AreSoundsAvailable());
}

// Logs the app being opened, a step the community, feedback and maker's page handlers do not take.
void UIGameplayMenuPresenter::HandleBt1Clicked()
{
    InterApp::LogOpenApp(KorvanelGamesAppNumber::Ulmira);
    InterApp::OpenAppStorePage(KorvanelGamesAppNumber::Ulmira);
    Close();
}

void UIGameplayMenuPresenter::HandleBt2Clicked()
{
    InterApp::LogOpenApp(KorvanelGamesAppNumber::Tarnbel);
    InterApp::OpenAppStorePage(KorvanelGamesAppNumber::Tarnbel);
    Close();
}

void UIGameplayMenuPresenter::HandleJoinOurCommunityButtonClicked()
{
    InterApp::OpenCommunity();
    Close();
}

void UIGameplayMenuPresenter::HandleBtSendFeedbackClicked()
{
    InterApp::OpenContact();
    Close();
}

void UIGameplayMenuPresenter::HandleBtKorvanelGamesClicked()
{
    InterApp::OpenKorvanelGamesFacebook();
    Close();
}

// Flips the value the use case reports, not what the label says; without a use case the press does
// nothing.
void UIGameplayMenuPresenter::HandleBtAutoHintClicked()
{
    if (autoHintUseCase != nullptr)
        autoHintUseCase->SetEnabled(!autoHintUseCase->Enabled());
}

void UIGameplayMenuPresenter::HandleBtBackgroundMusicClicked()
{
    if (audioUseCase != nullptr)
        audioUseCase->SetBackgroundMusicEnabled(!audioUseCase->BackgroundMusicEnabled());
}

void UIGameplayMenuPresenter::HandleBtSoundEffectsClicked()
{
    if (audioUseCase != nullptr)
        audioUseCase->SetSoundEffectsEnabled(!audioUseCase->SoundEffectsEnabled());
}

// The flag turns false as soon as closing starts, so a press during the fade-out opens the menu
// again.
void UIGameplayMenuPresenter::HandleBtMenuClicked()
{
    if (open)
        Close();
    else
        Open();
}

void UIGameplayMenuPresenter::HandleMenuOverlayClicked()
{
    Close();
}

void UIGameplayMenuPresenter::Open()
{
    if (open || panel == nullptr)
        return;
    open = true;
    if (overlay != nullptr)
        overlay->SetActive(true);
    // Must be read before the panel is activated, or it would always be false.
    const bool wasHidden = !panel->ActiveSelf();
    panel->SetActive(true);
    Engine::Tweener* tweener = PanelTweener();
    auto* group = panel->GetComponent<Engine::CanvasGroup>();
    // Undoes the block set by Close, also when there is no Tweener to animate with.
    if (group != nullptr)
        group->SetBlocksRaycasts(true);
    if (tweener == nullptr || group == nullptr) {
        if (group != nullptr)
            group->SetAlpha(1.0F);
        return;
    }
    // A hidden panel starts from alpha 0 and scale 0.9. One caught fading out at alpha 0.4 keeps
    // that and rises from 0.4 to 1.
    if (wasHidden) {
        group->SetAlpha(0.0F);
        panel->Transform().SetLocalScale({ ClosedScale, ClosedScale });
    }
    // From wherever a close left it, without a jump.
    tweener->FadeTo(1.0F, OpenSeconds, Engine::Easing::EaseOut);
    tweener->ScaleTo({ 1.0F, 1.0F }, OpenSeconds, Engine::Easing::EaseOut);
}

void UIGameplayMenuPresenter::Close()
{
    if (!open || panel == nullptr)
        return;
    // Cleared before the tween starts, because HandlePanelTweenFinished reads it to tell a close
    // from an open.
    open = false;
    if (overlay != nullptr)
        overlay->SetActive(false);
    Engine::Tweener* tweener = PanelTweener();
    auto* group = panel->GetComponent<Engine::CanvasGroup>();
    // Without both components, or under an inactive parent, the panel is hidden at once instead of
    // waiting for a fade to finish.
    if (tweener == nullptr || group == nullptr || !panel->ActiveInHierarchy()) {
        panel->SetActive(false);
        return;
    }
    // Fading out, it takes no more presses; it is hidden once the fade is done.
    group->SetBlocksRaycasts(false);
    tweener->FadeTo(0.0F, CloseSeconds, Engine::Easing::EaseIn);
    tweener->ScaleTo({ ClosedScale, ClosedScale }, CloseSeconds, Engine::Easing::EaseIn);
}

void UIGameplayMenuPresenter::RefreshAutoHintLabel()
{
    if (autoHintUseCase != nullptr)
        SetText(btAutoHint, Switch("Hints ", autoHintUseCase->Enabled()));
}

void UIGameplayMenuPresenter::RefreshAudioLabels()
{
    if (audioUseCase == nullptr)
        return;
    SetText(backgroundMusicText, Switch("Music ", audioUseCase->BackgroundMusicEnabled()));
    SetText(soundEffectsText, Switch("Sounds ", audioUseCase->SoundEffectsEnabled()));
}

void UIGameplayMenuPresenter::HandleAutoHintPropertyChanged(const void*, const ::Base::PropertyChangedEventArgs&)
{
    RefreshAutoHintLabel();
}

void UIGameplayMenuPresenter::HandleAudioPropertyChanged(const void*, const ::Base::PropertyChangedEventArgs&)
{
    RefreshAudioLabels();
}

// Fade and scale are tweened separately, so only the end of the fade counts. A fade that ends with
// the menu open, after opening or a quick reopening, leaves the panel shown.
void UIGameplayMenuPresenter::HandlePanelTweenFinished(const void*, const Engine::TweenFinishedEventArgs& e)
{
    if (!open && e.Property == Engine::AnimatedProperty::Alpha && panel != nullptr)
        panel->SetActive(false);
}

Engine::Tweener* UIGameplayMenuPresenter::PanelTweener() const
{
    return panel != nullptr ? panel->GetComponent<Engine::Tweener>() : nullptr;
}

} // namespace Korvanel::Games::Quillory

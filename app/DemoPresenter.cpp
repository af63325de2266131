#include "app/DemoPresenter.h"

#include "app/DemoAudio.h"
#include "app/DemoScene.h"
#include "base/Exceptions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/WaitForSeconds.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweener.h"
#include "gameplay/notifications/UINotificationCenterAlertPresenter.h"

#include <string>

namespace Korvanel::Games::Quillory::App {

using UseCases::NotificationCenter::Impl::UINotificationCenterAlertPresenter;

namespace {

constexpr Engine::Vector2 PulseScale { 1.12F, 1.12F };
constexpr float SettleSeconds = 0.15F;
constexpr float AlertSeconds = 2.5F;

// A button that takes no clicks looks it.
void SetAvailable(Engine::Button& button, bool available)
{
    button.SetInteractable(available);
    if (auto* image = button.Object().GetComponent<Engine::Image>())
        image->SetColor(available ? DemoScene::ButtonColor : DemoScene::UnavailableColor);
}

} // namespace

void DemoPresenter::Awake()
{
    // The template has built the whole screen by now, the alerts below it included.
    canvas = Object().GetComponent<Engine::Canvas>();
    alerts = Engine::Scene::FindObjectOfType<UINotificationCenterAlertPresenter>();
    clickSound = Object().GetComponentInChildren<Engine::AudioSource>();
    Part("Board").GetComponentsInChildren(pulsing);
    hintButton = Part("Panel/Hint").GetComponent<Engine::Button>();
    countButton = Part("Panel/Count").GetComponent<Engine::Button>();
    lockLabel = Part("Panel/Lock").GetComponentInChildren<Engine::Text>();
    countLabel = Part("Panel/Count").GetComponentInChildren<Engine::Text>();
    soundLabel = Part("Panel/Sound").GetComponentInChildren<Engine::Text>();
    status = Part("Panel/Status").GetComponentInChildren<Engine::Text>();
    if (canvas == nullptr || alerts == nullptr || clickSound == nullptr || pulsing.empty() || hintButton == nullptr
        || countButton == nullptr || lockLabel == nullptr || countLabel == nullptr || soundLabel == nullptr
        || status == nullptr)
        throw Base::InvalidOperationException("The demo screen lacks a part its presenter needs");
    countCaption = countLabel->GetText();
}

Engine::GameObject& DemoPresenter::Part(std::string_view path) const
{
    Engine::GameObject* part = Object().FindChild(path);
    if (part == nullptr)
        throw Base::InvalidOperationException("The demo screen has no " + std::string(path));
    return *part;
}

void DemoPresenter::OnEnable()
{
    GetWorld().AddInputHandler(*this);
    FitScreen();
}

void DemoPresenter::OnDisable()
{
    GetWorld().RemoveInputHandler(*this);
    // Hiding ended the pulse and the pending unlock with every routine of this component.
    pulse = 0;
    unlock = 0;
    if (locked)
        SetLocked(false);
}

void DemoPresenter::HandleShowClicked()
{
    Clicked();
    // No duration: it stays until Hide. Each click queues one more.
    alerts->Show("Oh Yeah!", "The alert came in.", 0.0F, 0.0F);
}

void DemoPresenter::HandleHideClicked()
{
    Clicked();
    alerts->Hide();
}

void DemoPresenter::HandleHintClicked()
{
    Clicked();
    SetPulsing(!IsPulsing());
}

void DemoPresenter::HandleLockClicked()
{
    Clicked();
    SetLocked(!locked);
}

void DemoPresenter::HandleCountClicked()
{
    Clicked();
    SetAvailable(*countButton, false);
    // A task nobody keeps: the world runs it to its end. It may refer to this presenter
    // because the demo screen lives as long as its world. The lambda itself is handed over,
    // so that the routine keeps it (and what it captured) alive.
    Engine::Task::Run([this]() -> Engine::Routine {
        for (int n = 3; n > 0; --n) {
            countLabel->SetText("<b>" + std::to_string(n) + "</b>");
            co_await Engine::WaitForSeconds(1.0F);
        }
        countLabel->SetText(countCaption);
        SetAvailable(*countButton, true);
        alerts->Show("Lift-off", "The count is over.", 0.0F, AlertSeconds);
    });
}

void DemoPresenter::HandleSoundClicked()
{
    Clicked();
    quiet = !quiet;
    (quiet ? audio->Quiet() : audio->Normal()).TransitionTo(0.5);
    soundLabel->SetText(quiet ? "Sound: <b>quiet</b>" : "Sound: <b>normal</b>");
}

void DemoPresenter::SetPulsing(bool value)
{
    if (value == IsPulsing())
        return;
    if (value) {
        pulse = StartRoutine(Pulse());
        return;
    }
    StopRoutine(pulse);
    pulse = 0;
    // Back to rest from wherever the pulse stood, without a jump.
    for (Engine::Tweener* tile : pulsing)
        tile->ScaleTo(Engine::Vector2::One(), SettleSeconds, Engine::Easing::EaseOut);
}

Engine::Routine DemoPresenter::Pulse()
{
    while (true) {
        for (Engine::Tweener* tile : pulsing)
            tile->ScaleTo(PulseScale, PulseSeconds, Engine::Easing::EaseInOut);
        // The tiles move alike, so the first one's end is everyone's.
        co_await pulsing.front()->WaitForFinish();
        for (Engine::Tweener* tile : pulsing)
            tile->ScaleTo(Engine::Vector2::One(), PulseSeconds, Engine::Easing::EaseInOut);
        co_await pulsing.front()->WaitForFinish();
    }
}

void DemoPresenter::SetLocked(bool value)
{
    locked = value;
    SetAvailable(*hintButton, !locked);
    lockLabel->SetText(locked ? "Unlock <b>Hint</b>" : "Lock <b>Hint</b>");
    if (locked) {
        unlock = PerformAction(
            [this] {
                unlock = 0;
                SetLocked(false);
            },
            LockSeconds);
    } else if (unlock != 0) {
        StopRoutine(unlock);
        unlock = 0;
    }
}

void DemoPresenter::HandleInput(const Engine::InputState& input)
{
    (void)input;
    FitScreen();
}

void DemoPresenter::FitScreen()
{
    // The world tells nobody when the window changes shape, so this looks on every frame
    // that runs; a comparison of two sizes, and an idle window runs no frames.
    const Engine::Vector2 screen = GetWorld().ScreenSize();
    if (screen == fittedScreen)
        return;
    fittedScreen = screen;
    const Engine::Vector2 reference = canvas->ReferenceResolution();
    canvas->SetMatchWidthOrHeight(screen.x * reference.y > screen.y * reference.x ? 1.0F : 0.0F);
}

void DemoPresenter::Clicked()
{
    ++clicks;
    status->SetText("Clicks: <b>" + std::to_string(clicks) + "</b>");
    clickSound->Play();
}

} // namespace Korvanel::Games::Quillory::App

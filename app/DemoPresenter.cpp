#include "app/DemoPresenter.h"

#include "app/DemoAudio.h"
#include "engine/ui/Animator.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace Korvanel::Games::Quillory::App {

namespace {

const Engine::Color ButtonColour { 0.85F, 0.62F, 0.22F };
const Engine::Color LockedColour { 0.45F, 0.45F, 0.45F };

} // namespace

void DemoPresenter::HandleShowClicked()
{
    Clicked();
    notice->SetTrigger("Show");
}

void DemoPresenter::HandleHideClicked()
{
    Clicked();
    notice->SetTrigger("Hide");
}

void DemoPresenter::HandleHintClicked()
{
    Clicked();
    SetPulsing(!pulses);
}

void DemoPresenter::HandleLockClicked()
{
    Clicked();
    locked = !locked;
    hintButton->SetInteractable(!locked);
    hintImage->SetColor(locked ? LockedColour : ButtonColour);
    lockLabel->SetText(locked ? "Unlock <b>Hint</b>" : "Lock <b>Hint</b>");
}

void DemoPresenter::HandleSoundClicked()
{
    Clicked();
    quiet = !quiet;
    if (audio != nullptr) {
        if (const auto* snapshot = audio->Mixer().FindSnapshot(quiet ? "Quiet" : "Normal"))
            snapshot->TransitionTo(0.5);
    }
    soundLabel->SetText(quiet ? "Sound: <b>quiet</b>" : "Sound: <b>normal</b>");
}

void DemoPresenter::SetPulsing(bool value)
{
    pulses = value;
    for (Engine::Animator* tile : pulsing)
        tile->SetTrigger(pulses ? "Pulse" : "Still");
}

void DemoPresenter::FitScreen()
{
    if (canvas == nullptr)
        return;
    const Engine::Vector2 screen = GetWorld().ScreenSize();
    const Engine::Vector2 reference = canvas->ReferenceResolution();
    const float match = screen.x * reference.y > screen.y * reference.x ? 1.0F : 0.0F;
    if (match != canvas->MatchWidthOrHeight())
        canvas->SetMatchWidthOrHeight(match);
}

void DemoPresenter::Clicked()
{
    ++clicks;
    status->SetText("Clicks: <b>" + std::to_string(clicks) + "</b>");
    if (audio != nullptr)
        audio->Source().PlayOneShot(audio->Click());
}

} // namespace Korvanel::Games::Quillory::App

#pragma once

#include "engine/core/Component.h"
#include "engine/core/IInputHandler.h"
#include "engine/math/Vector2.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineId.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class AudioSource;
class Button;
class Canvas;
class GameObject;
class Text;
class Tweener;
} // namespace Engine

namespace Korvanel::Games::Quillory::UseCases::NotificationCenter::Impl {
class UINotificationCenterAlertPresenter;
}

namespace Korvanel::Games::Quillory::App {

class DemoAudio;

// The demo screen's behaviour, on its root. Show queues an alert that stays until Hide;
// Hint pulses two tiles; Lock makes Hint non-interactable for a few seconds; Count counts
// down from three and ends with an alert that goes by itself; Sound moves the mixer to its
// Quiet snapshot and back. Every click plays the click sound and is counted. It finds its
// parts in its creation hook; the template binds the buttons to the handlers.
class DemoPresenter : public Engine::Component, public Engine::IInputHandler {
public:
    static constexpr float LockSeconds = 3.0F;
    static constexpr float PulseSeconds = 0.5F;

    explicit DemoPresenter(const DemoAudio& audio)
        : audio(&audio)
    {
    }

    void HandleShowClicked();
    void HandleHideClicked();
    void HandleHintClicked();
    void HandleLockClicked();
    void HandleCountClicked();
    void HandleSoundClicked();

    void SetPulsing(bool value);
    [[nodiscard]] bool IsPulsing() const { return pulse != 0; }
    [[nodiscard]] bool IsLocked() const { return locked; }
    [[nodiscard]] int Clicks() const { return clicks; }

    // Keeps the whole 1280 by 720 layout on screen when the window changes shape. In the
    // input phase, so that this frame's clicks already hit the new layout.
    void HandleInput(const Engine::InputState& input) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] Engine::GameObject& Part(std::string_view path) const;
    void Clicked();
    void SetLocked(bool value);
    Engine::Routine Pulse();
    // The root UI surface follows the width on screens narrower than 16:9 and the height on
    // wider ones.
    void FitScreen();

    const DemoAudio* audio;
    Engine::Canvas* canvas = nullptr;
    UseCases::NotificationCenter::Impl::UINotificationCenterAlertPresenter* alerts = nullptr;
    Engine::AudioSource* clickSound = nullptr;
    std::vector<Engine::Tweener*> pulsing;
    Engine::Button* hintButton = nullptr;
    Engine::Button* countButton = nullptr;
    Engine::Text* lockLabel = nullptr;
    Engine::Text* countLabel = nullptr;
    Engine::Text* soundLabel = nullptr;
    Engine::Text* status = nullptr;
    // What Count says when it does not count.
    std::string countCaption;
    Engine::Vector2 fittedScreen;
    Engine::RoutineId pulse = 0;
    Engine::RoutineId unlock = 0;
    int clicks = 0;
    bool locked = false;
    bool quiet = false;
};

} // namespace Korvanel::Games::Quillory::App

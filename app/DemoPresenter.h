#pragma once

#include "engine/core/Component.h"

#include <array>

namespace Engine {
class Animator;
class Button;
class Canvas;
class Image;
class Text;
} // namespace Engine

namespace Korvanel::Games::Quillory::App {

class DemoAudio;

// The demo screen's behaviour: the notice's Show and Hide, two tiles that pulse on Hint,
// a button that locks Hint (non-interactable, greyed), the mixer's Quiet snapshot, a click
// sound and a click count. The scene wires the fields.
class DemoPresenter : public Engine::Component {
public:
    Engine::Canvas* canvas = nullptr;
    Engine::Text* status = nullptr;
    Engine::Animator* notice = nullptr;
    std::array<Engine::Animator*, 2> pulsing {};
    Engine::Button* hintButton = nullptr;
    Engine::Image* hintImage = nullptr;
    Engine::Text* lockLabel = nullptr;
    Engine::Text* soundLabel = nullptr;
    // May be none (then the demo is silent).
    DemoAudio* audio = nullptr;

    void HandleShowClicked();
    void HandleHideClicked();
    void HandleHintClicked();
    void HandleLockClicked();
    void HandleSoundClicked();

    void SetPulsing(bool value);
    [[nodiscard]] bool IsPulsing() const { return pulses; }
    [[nodiscard]] int Clicks() const { return clicks; }

protected:
    void Awake() override { FitScreen(); }
    void Update() override { FitScreen(); }

private:
    void Clicked();
    // Keeps the whole 1280 by 720 layout on screen: the surface follows the width on screens
    // narrower than 16:9 and the height on wider ones.
    void FitScreen();

    int clicks = 0;
    bool pulses = false;
    bool locked = false;
    bool quiet = false;
};

} // namespace Korvanel::Games::Quillory::App

/*
 * Sorts each SDL event into one of two outcomes: a change written to InputState, or a Signal that
 * SdlBackend::PollInput acts on. Translate is the way in, called once per polled event with the
 * scale and drawable size last measured, so positions are right only if those match the window at
 * that moment. Mouse and finger positions are converted to pixels with the origin at the lower
 * left, and key codes pass through MapKey. No state is kept here between calls.
 */
#include "engine/sdl/SdlInput.h"

#include "engine/core/InputState.h"
#include "engine/core/KeyCode.h"

#include <SDL.h>

namespace Engine {

namespace {

// With a scale of 2 and a drawable 1200 pixels high, the point (100, 50) becomes (200, 1100): y is
// scaled first, then taken from the height in pixels.
Vector2 FromPoints(int x, int y, Vector2 pointsToPixels, Vector2 pixelSize)
{
    // SDL counts from the top; the engine from the bottom.
    return { static_cast<float>(x) * pointsToPixels.x, pixelSize.y - static_cast<float>(y) * pointsToPixels.y };
}

// SDL gives finger positions as fractions of the window, so the drawable size alone scales them: y
// = 0.25 at a height of 1200 gives 900.
Vector2 FromFinger(float x, float y, Vector2 pixelSize)
{
    return { x * pixelSize.x, pixelSize.y - y * pixelSize.y };
}

// SDL numbers the middle button 2 and the right one 3, so subtracting one would swap them. Further
// buttons give -1, which Translate must test before it sets a button.
int ButtonIndex(Uint8 button)
{
    switch (button) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return -1;
    }
}

} // namespace

std::optional<KeyCode> SdlInput::MapKey(int sdlKey)
{
    switch (sdlKey) {
    case SDLK_ESCAPE:
    // Android's back button arrives as this key code, so it acts as Escape.
    case SDLK_AC_BACK:
        return KeyCode::Escape;
    case SDLK_MENU:
    case SDLK_APPLICATION:
    case SDLK_F10:
        return KeyCode::Menu;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return KeyCode::Return;
    case SDLK_SPACE:
    case SDLK_KP_SPACE:
        return KeyCode::Space;
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    // The keypad's arrows whether or not Num Lock is on: the game takes no digits.
    case SDLK_LEFT:
    case SDLK_KP_4:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
    case SDLK_KP_6:
        return KeyCode::RightArrow;
    case SDLK_UP:
    case SDLK_KP_8:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
    case SDLK_KP_2:
        return KeyCode::DownArrow;
    case SDLK_TAB:
    case SDLK_KP_TAB:
        return KeyCode::Tab;
    case SDLK_h:
        return KeyCode::H;
    case SDLK_z:
        return KeyCode::Z;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return KeyCode::Control;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return KeyCode::Shift;
    default:
        return std::nullopt;
    }
}

SdlInput::Signal SdlInput::Translate(const SDL_Event& event, InputState& input, Vector2 pointsToPixels, Vector2 pixelSize)
{
    switch (event.type) {
    case SDL_QUIT:
        return Signal::Quit;
    case SDL_APP_WILLENTERBACKGROUND:
        return Signal::Pause;
    case SDL_APP_DIDENTERFOREGROUND:
        return Signal::Resume;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            return Signal::Pause;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            return Signal::Resume;
        // SDL sends this for every change of size, including those the program asks for itself;
        // SDL_WINDOWEVENT_RESIZED comes in addition only for outside changes, so handling both
        // would report one resize twice.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return Signal::Resized;
        case SDL_WINDOWEVENT_EXPOSED:
            return Signal::Exposed;
        default:
            return Signal::None;
        }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const bool down = event.type == SDL_KEYDOWN;
        const SDL_Keycode key = event.key.keysym.sym;
        // Tested before any mapping, so the Return of Alt+Return is not also pressed in the game.
        // Only the first press counts: a held F11 would otherwise flip the window back and forth.
        if (down && event.key.repeat == 0
            && (key == SDLK_F11 || ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT) != 0)))
            return Signal::ToggleFullscreen;
        // The modifiers as every key event reports them: a Control held since before the
        // window had the focus still counts, and one of two held keys let go does not end it.
        // The event of a modifier key itself may report the state before it, so its own
        // mapping below has the last word.
        input.SetKey(KeyCode::Control, (event.key.keysym.mod & KMOD_CTRL) != 0);
        input.SetKey(KeyCode::Shift, (event.key.keysym.mod & KMOD_SHIFT) != 0);
        // Repeats have refreshed the modifiers by now, but must not press the held key again.
        if (event.key.repeat != 0)
            return Signal::None;
        if (auto mapped = MapKey(key))
            input.SetKey(*mapped, down);
        return Signal::None;
    }
    case SDL_MOUSEMOTION:
        // Touches arrive as finger events too; their mouse copies would count twice.
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            input.SetPointerPosition(FromPoints(event.motion.x, event.motion.y, pointsToPixels, pixelSize));
        return Signal::None;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID)
            return Signal::None;
        const int button = ButtonIndex(event.button.button);
        // The position goes in before the button, so a press lands where the click happened even
        // when no motion event came first. Buttons without an index still move the pointer.
        input.SetPointerPosition(FromPoints(event.button.x, event.button.y, pointsToPixels, pixelSize));
        if (button >= 0)
            input.SetPointerButton(button, event.type == SDL_MOUSEBUTTONDOWN);
        return Signal::None;
    }
    case SDL_MOUSEWHEEL: {
        // With the flipped direction SDL reports the opposite signs; multiplying by -1 restores
        // the usual ones. The precise values keep fractions of a notch.
        const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0F : 1.0F;
        input.AddWheel({ event.wheel.preciseX * flip, event.wheel.preciseY * flip });
        return Signal::None;
    }
    case SDL_FINGERDOWN:
        input.TouchDown(static_cast<int>(event.tfinger.fingerId), FromFinger(event.tfinger.x, event.tfinger.y, pixelSize));
        return Signal::None;
    case SDL_FINGERMOTION:
        input.TouchMove(static_cast<int>(event.tfinger.fingerId), FromFinger(event.tfinger.x, event.tfinger.y, pixelSize));
        return Signal::None;
    case SDL_FINGERUP:
        input.TouchUp(static_cast<int>(event.tfinger.fingerId), FromFinger(event.tfinger.x, event.tfinger.y, pixelSize));
        return Signal::None;
    default:
        return Signal::None;
    }
}

} // namespace Engine

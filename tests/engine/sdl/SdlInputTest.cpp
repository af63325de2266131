/*
 * Checks how SDL events turn into input state and signals. Each test fills in an SDL_Event by hand
 * and passes it to SdlInput::Translate with an InputState, a scale from window points to pixels
 * and the drawing size in pixels. Keys, mouse and touches are then read back from the InputState,
 * while requests that concern the window or the application come back as the returned Signal. No
 * event goes through SDL's queue, so the tests open no window. Tests that ask about presses call
 * BeginFrame first, since a press counts for the frame it came in.
 */
#include "engine/core/InputState.h"
#include "engine/core/KeyCode.h"
#include "engine/sdl/SdlInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

using Engine::InputState;
using Engine::KeyCode;
using Engine::SdlInput;
using Engine::Vector2;

namespace {

// The height matters as much as the width: SDL counts y downwards and the engine upwards, so
// positions are flipped against these 600 pixels.
const Vector2 Pixels { 800.0F, 600.0F };
const Vector2 SameDensity { 1.0F, 1.0F };

// Only the key code, the modifiers and the repeat count are set; the scancode stays zero, so the
// tests rest on key codes alone.
SDL_Event Key(Uint32 type, SDL_Keycode key, Uint16 mod = KMOD_NONE, Uint8 repeat = 0)
{
    SDL_Event e {};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

// The position is in window points from the top left. SDL puts SDL_TOUCH_MOUSEID in which for
// mouse events it makes up from touches.
SDL_Event Button(Uint32 type, int x, int y, Uint32 which = 0)
{
    SDL_Event e {};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

SDL_Event Window(Uint8 what)
{
    SDL_Event e {};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

TEST(SdlInputTest, KeysTheGameReadsMapToTheirCodes)
{
    const struct {
        SDL_Keycode sdl;
        KeyCode engine;
    } cases[] = {
        { SDLK_ESCAPE, KeyCode::Escape },
        { SDLK_AC_BACK, KeyCode::Escape },
        { SDLK_MENU, KeyCode::Menu },
        { SDLK_APPLICATION, KeyCode::Menu },
        { SDLK_F10, KeyCode::Menu },
        { SDLK_RETURN, KeyCode::Return },
        { SDLK_SPACE, KeyCode::Space },
        { SDLK_LEFT, KeyCode::LeftArrow },
        { SDLK_KP_4, KeyCode::LeftArrow },
        { SDLK_KP_8, KeyCode::UpArrow },
        { SDLK_KP_ENTER, KeyCode::Return },
        { SDLK_TAB, KeyCode::Tab },
        { SDLK_h, KeyCode::H },
        { SDLK_z, KeyCode::Z },
        { SDLK_RCTRL, KeyCode::Control },
        { SDLK_LSHIFT, KeyCode::Shift },
    };
    for (const auto& c : cases) {
        // A fresh state for each case: several keys share a code, so a press left over from Escape
        // would let the AC_BACK case pass by itself.
        InputState input;
        input.BeginFrame(0.016F);
        SdlInput::Translate(Key(SDL_KEYDOWN, c.sdl), input, SameDensity, Pixels);
        EXPECT_TRUE(input.GetKeyDown(c.engine)) << SDL_GetKeyName(c.sdl);
    }
    EXPECT_FALSE(SdlInput::MapKey(SDLK_a).has_value());
}

TEST(SdlInputTest, ModifiersFollowWhatEachKeyEventReports)
{
    InputState input;
    input.BeginFrame(0.016F);
    // Control held since before the window had the focus: the Z press still carries it.
    SdlInput::Translate(Key(SDL_KEYDOWN, SDLK_z, KMOD_RCTRL), input, SameDensity, Pixels);
    // No event of a Control key came: the modifier bits of the Z press alone set it.
    EXPECT_TRUE(input.GetKey(KeyCode::Control));
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Z));
    EXPECT_FALSE(input.GetKey(KeyCode::Shift));
    // The release of Control may still report it held: the key's own event decides.
    SdlInput::Translate(Key(SDL_KEYUP, SDLK_RCTRL, KMOD_RCTRL), input, SameDensity, Pixels);
    EXPECT_FALSE(input.GetKey(KeyCode::Control));
    // The other Control key, still held, shows in the next event.
    SdlInput::Translate(Key(SDL_KEYDOWN, SDLK_TAB, KMOD_LCTRL | KMOD_LSHIFT), input, SameDensity, Pixels);
    EXPECT_TRUE(input.GetKey(KeyCode::Control));
    EXPECT_TRUE(input.GetKey(KeyCode::Shift));
}

TEST(SdlInputTest, AutoRepeatIsNotANewPress)
{
    InputState input;
    input.BeginFrame(0.016F);
    SdlInput::Translate(Key(SDL_KEYDOWN, SDLK_ESCAPE, KMOD_NONE, 1), input, SameDensity, Pixels);
    // The key was not down before in this state, so only the repeat count can keep the press from
    // being recorded.
    EXPECT_FALSE(input.GetKeyDown(KeyCode::Escape));
}

TEST(SdlInputTest, FullScreenTogglesOnF11AndAltEnterOnly)
{
    InputState input;
    input.BeginFrame(0.016F);
    EXPECT_EQ(SdlInput::Translate(Key(SDL_KEYDOWN, SDLK_F11), input, SameDensity, Pixels), SdlInput::Signal::ToggleFullscreen);
    EXPECT_EQ(SdlInput::Translate(Key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT), input, SameDensity, Pixels),
        SdlInput::Signal::ToggleFullscreen);
    // Alt+Enter is not also a Return for the game.
    EXPECT_FALSE(input.GetKeyDown(KeyCode::Return));
    EXPECT_EQ(SdlInput::Translate(Key(SDL_KEYDOWN, SDLK_RETURN), input, SameDensity, Pixels), SdlInput::Signal::None);
    // The same key without Alt, in the same frame, does reach the game.
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Return));
}

TEST(SdlInputTest, MousePositionsTurnToPixelsFromTheLowerLeft)
{
    InputState input;
    input.BeginFrame(0.016F);
    // A window of 400 by 300 points drawn with 800 by 600 pixels.
    SdlInput::Translate(Button(SDL_MOUSEBUTTONDOWN, 100, 50), input, { 2.0F, 2.0F }, Pixels);
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    // x is 100 * 2 = 200; y is 50 * 2 = 100 from the top, thus 600 - 100 = 500 from the bottom.
    EXPECT_EQ(input.PointerPosition(), (Vector2 { 200.0F, 500.0F }));
    EXPECT_TRUE(input.PointerUsed());
    // A frame without pointer events has not used it; a motion to where it is does not either.
    input.BeginFrame(0.016F);
    SDL_Event still {};
    still.type = SDL_MOUSEMOTION;
    still.motion.x = 100;
    still.motion.y = 50;
    SdlInput::Translate(still, input, { 2.0F, 2.0F }, Pixels);
    EXPECT_FALSE(input.PointerUsed());
    // One point to the right is two pixels, enough to count as a move.
    still.motion.x = 101;
    SdlInput::Translate(still, input, { 2.0F, 2.0F }, Pixels);
    EXPECT_TRUE(input.PointerUsed());
}

TEST(SdlInputTest, TouchesCountOnceAndTheirMouseCopiesAreIgnored)
{
    InputState input;
    input.BeginFrame(0.016F);
    SDL_Event finger {};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 3;
    finger.tfinger.x = 0.25F;
    finger.tfinger.y = 0.25F;
    SdlInput::Translate(finger, input, SameDensity, Pixels);
    // The copy lies where the finger is: 0.25 of 800 by 600 is (200, 150) from the top left.
    SdlInput::Translate(Button(SDL_MOUSEBUTTONDOWN, 200, 150, SDL_TOUCH_MOUSEID), input, SameDensity, Pixels);
    ASSERT_EQ(input.TouchCount(), 1U);
    EXPECT_EQ(input.GetTouch(0).fingerId, 3);
    // Finger positions are fractions of the window, so the density plays no part: 0.25 * 800 = 200
    // and 600 - 0.25 * 600 = 450.
    EXPECT_EQ(input.GetTouch(0).position, (Vector2 { 200.0F, 450.0F }));
    EXPECT_FALSE(input.GetMouseButtonDown(0));
}

TEST(SdlInputTest, WindowEventsBecomeSignals)
{
    // No BeginFrame here, as only the returned signals are looked at.
    InputState input;
    const struct {
        Uint8 event;
        SdlInput::Signal signal;
    } cases[] = {
        { SDL_WINDOWEVENT_FOCUS_LOST, SdlInput::Signal::Pause },
        { SDL_WINDOWEVENT_MINIMIZED, SdlInput::Signal::Pause },
        { SDL_WINDOWEVENT_FOCUS_GAINED, SdlInput::Signal::Resume },
        { SDL_WINDOWEVENT_RESTORED, SdlInput::Signal::Resume },
        { SDL_WINDOWEVENT_SIZE_CHANGED, SdlInput::Signal::Resized },
        { SDL_WINDOWEVENT_EXPOSED, SdlInput::Signal::Exposed },
    };
    // The event is printed as an int because a Uint8 would come out as a character.
    for (const auto& c : cases)
        EXPECT_EQ(SdlInput::Translate(Window(c.event), input, SameDensity, Pixels), c.signal) << int(c.event);
    SDL_Event quit {};
    quit.type = SDL_QUIT;
    EXPECT_EQ(SdlInput::Translate(quit, input, SameDensity, Pixels), SdlInput::Signal::Quit);
}

} // namespace

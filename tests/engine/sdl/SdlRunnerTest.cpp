#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlRunner.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/WaitForSeconds.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

using namespace Engine;

namespace {

// Plays a click on its first frame and notes what the frame of the window's close saw.
class Clicker : public Component {
public:
    World* world = nullptr;
    SdlAudio* audio = nullptr;
    bool audibleAtClose = true;
    int quitHooks = 0;

protected:
    void Start() override
    {
        Object().GetComponent<AudioSource>()->PlayOneShot(
            std::make_shared<const AudioClip>("Click", 1, 22050, std::vector<std::int16_t>(1100, 1000)));
    }
    void Update() override
    {
        if (world->QuitRequested())
            audibleAtClose = audio->IsAudible();
    }
    void OnApplicationQuit() override { ++quitHooks; }
};

SdlBackend::Settings SmallWindow()
{
    SdlBackend::Settings settings;
    settings.width = 320;
    settings.height = 240;
    return settings;
}

Uint32 SDLCALL CloseTheWindow(Uint32, void*)
{
    SDL_Event event {};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
    return 0;
}

} // namespace

// The loop sleeps without a deadline once the click is over; the sound device's close
// still comes (its timer wakes the loop), well before the window is closed; and closing
// the window ends the run through the quit hooks.
TEST(SdlRunner, SleepsWhileTheDeviceClosesAfterSilenceAndTheWindowsCloseRunsTheQuitHooks)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SdlBackend backend(SmallWindow());
    World world;
    world.SetBackend(&backend);
    {
        SdlAudio audio(world, 0.1);
        GameObject& object = world.CreateObject("Clicker");
        object.AddComponent<AudioSource>();
        auto& clicker = object.AddComponent<Clicker>();
        clicker.world = &world;
        clicker.audio = &audio;
        const SDL_TimerID close = SDL_AddTimer(1500, CloseTheWindow, nullptr);
        ASSERT_NE(close, 0);
        SdlRunner runner(world, backend);
        runner.Run();
        EXPECT_TRUE(world.HasQuit());
        EXPECT_EQ(clicker.quitHooks, 1);
        EXPECT_FALSE(clicker.audibleAtClose) << "the device closed while the loop slept";
    }
}

namespace {

// Waits once on time, then quits; counts the frames it saw and the clock at the end.
class OneLongWait : public Component {
public:
    int frames = 0;
    double endedAt = 0.0;
    float lastDelta = 0.0F;

protected:
    void Start() override { StartRoutine([this]() -> Routine { co_await WaitForSeconds(0.8F); End(); }); }
    void Update() override { ++frames; }

private:
    void End()
    {
        endedAt = Time::ScaledTime();
        lastDelta = Time::DeltaTime();
        World::Current().RequestQuit();
    }
};

} // namespace

// A timed wait longer than the longest frame the clock takes is slept in one go: the wait
// ends on time in the frame after it, and that frame is a short one. A quit asked for by
// the game ends the run without waiting for input.
TEST(SdlRunner, SleepsALongTimedWaitInOneWake)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SdlBackend backend(SmallWindow());
    World world;
    world.SetBackend(&backend);
    auto& waiter = world.CreateObject("Waiter").AddComponent<OneLongWait>();
    SdlRunner runner(world, backend);
    runner.Run();
    // The first frame draws the window, the second finds nothing to do, one wake ends the
    // wait, and the quit hooks run in the frame after.
    EXPECT_LE(waiter.frames, 4);
    EXPECT_GE(waiter.endedAt, 0.8);
    EXPECT_LE(waiter.lastDelta, static_cast<float>(SdlRunner::FrameSeconds) + 1e-4F);
}

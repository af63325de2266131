/*
 * Runs a world without a window by feeding it scripted input and only counting its rendered
 * frames. Queued events wait in one list that PollInput ages by one per poll. Attach,
 * SetScreenSize and each poll go through Follow, which keeps the world and the current Screen at
 * this size.
 */
#include "engine/headless/HeadlessBackend.h"

#include "engine/core/World.h"
#include "engine/platform/Screen.h"

#include <cmath>
#include <utility>

namespace Engine {

void HeadlessBackend::Attach(World& world)
{
    attached = &world;
    world.SetBackend(this);
    Follow(world);
}

void HeadlessBackend::SetScreenSize(Vector2 pixels)
{
    screen = pixels;
    if (attached != nullptr)
        Follow(*attached);
}

void HeadlessBackend::Follow(World& world) const
{
    world.SetScreenSize(screen);
    Screen& current = Screen::Current();
    const auto width = static_cast<int>(std::lround(screen.x));
    const auto height = static_cast<int>(std::lround(screen.y));
    if (current.Width() != width || current.Height() != height)
        current.SetSize(width, height);
}

void HeadlessBackend::Queue(std::function<void(InputState&)> event, int framesFromNow)
{
    // Clamped because PollInput runs only entries at exactly 0: a negative count would go further
    // down forever.
    script.push_back(Scripted { framesFromNow < 0 ? 0 : framesFromNow, std::move(event) });
}

void HeadlessBackend::QueueKeyPress(KeyCode key)
{
    Queue([key](InputState& input) { input.SetKey(key, true); });
    Queue([key](InputState& input) { input.SetKey(key, false); }, 1);
}

void HeadlessBackend::QueueClick(Vector2 pixels)
{
    Queue([pixels](InputState& input) {
        input.SetPointerPosition(pixels);
        input.SetPointerButton(0, true);
        input.SetPointerButton(0, false);
    });
}

void HeadlessBackend::PollInput(World& world)
{
    // Also for a screen installed since the last frame.
    Follow(world);
    if (script.empty())
        return;
    // In the order they were queued; ones queued meanwhile wait for a later frame.
    std::vector<Scripted> due;
    // An event queued with 2 is stored again as 1, then as 0, and runs on the third poll.
    std::vector<Scripted> later;
    for (auto& s : script) {
        if (s.framesFromNow == 0)
            due.push_back(std::move(s));
        else
            later.push_back(Scripted { s.framesFromNow - 1, std::move(s.event) });
    }
    // Replaced before any event runs, so an event that calls Queue appends to the new list, not to
    // the one being walked.
    script = std::move(later);
    for (auto& s : due)
        s.event(world.Input());
}

void HeadlessBackend::Render(World& world)
{
    (void)world;
    ++framesRendered;
}

} // namespace Engine

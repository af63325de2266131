/*
 * Runs at most one tween per property, in an array of channels indexed by the property. The ...To
 * calls go through Play, which fills a channel; Animate advances the running channels, writes
 * their values through the target and raises Finished. A handler may start tweens or destroy the
 * tweener in the middle of that loop, which the flags account for. Waiting routines hang on a
 * linked list that the destructor empties.
 */
#include "engine/ui/Tweener.h"

#include "engine/tasks/RoutineWait.h"

namespace Engine {

Tweener::~Tweener()
{
    if (destroyedFlag != nullptr)
        *destroyedFlag = true;
    // Routines still waiting on this tweener go on: nothing of it runs any more.
    while (waits != nullptr) {
        TweenerWait* wait = waits;
        // Moves the list head on, which is what ends this loop; the null tweener set next tells
        // the wait that there is nothing left to ask or unlink from.
        Unlink(*wait);
        wait->tweener = nullptr;
    }
}

TweenTarget& Tweener::Target()
{
    if (!target)
        target.emplace(Object());
    return *target;
}

void Tweener::MoveTo(Vector2 anchoredPosition, float seconds, Easing easing)
{
    Play(Tween::PositionTo(anchoredPosition, seconds).Eased(easing));
}

void Tweener::ScaleTo(Vector2 scale, float seconds, Easing easing)
{
    Play(Tween::ScaleTo(scale, seconds).Eased(easing));
}

void Tweener::RotateTo(float degrees, float seconds, Easing easing)
{
    Play(Tween::RotationTo(degrees, seconds).Eased(easing));
}

void Tweener::FadeTo(float alpha, float seconds, Easing easing)
{
    Play(Tween::AlphaTo(alpha, seconds).Eased(easing));
}

void Tweener::Play(const Tween& tween)
{
    Channel& channel = channels[IndexOf(tween.property)];
    channel.tween = Target().Resolve(tween);
    channel.time = 0.0;
    channel.running = true;
    // A tween played from a Finished handler sits out the rest of this pass; otherwise a channel
    // later in the loop would at once be moved by a frame step that had passed before it was asked
    // for.
    channel.waitsAFrame = advancing;
}

bool Tweener::IsTweening() const
{
    for (const Channel& channel : channels) {
        if (channel.running)
            return true;
    }
    return false;
}

bool Tweener::IsTweening(AnimatedProperty property) const
{
    return channels[IndexOf(property)].running;
}

void Tweener::Stop()
{
    for (Channel& channel : channels)
        channel.running = false;
}

void Tweener::Stop(AnimatedProperty property)
{
    channels[IndexOf(property)].running = false;
}

void Tweener::Animate(float deltaTime)
{
    bool destroyed = false;
    destroyedFlag = &destroyed;
    advancing = true;
    for (Channel& channel : channels) {
        if (!channel.running || channel.waitsAFrame)
            continue;
        channel.time += deltaTime;
        // A sum of frame steps that meets the duration within rounding counts as there.
        const bool done = channel.time + RoutineWait::Tolerance >= channel.tween.EndTime();
        if (!done) {
            Target().Apply(channel.tween, static_cast<float>(channel.time));
            continue;
        }
        // Written directly, because the tolerance can end the tween slightly before the time at
        // which ValueAt gives the exact target.
        Target().SetValue(channel.tween.property, channel.tween.to);
        // Cleared before the event, so that a handler's Play on the same property is not switched
        // off afterwards.
        channel.running = false;
        OnFinished(channel.tween.property);
        // A handler may have destroyed the object, this tweener with it.
        if (destroyed)
            return;
    }
    advancing = false;
    destroyedFlag = nullptr;
    for (Channel& channel : channels)
        channel.waitsAFrame = false;
}

void Tweener::OnFinished(AnimatedProperty property)
{
    finished.Raise(this, TweenFinishedEventArgs(property));
}

void Tweener::Link(TweenerWait& wait)
{
    wait.previous = nullptr;
    wait.next = waits;
    if (waits != nullptr)
        waits->previous = &wait;
    waits = &wait;
    wait.linked = true;
}

void Tweener::Unlink(TweenerWait& wait)
{
    if (wait.previous != nullptr)
        wait.previous->next = wait.next;
    else
        waits = wait.next;
    if (wait.next != nullptr)
        wait.next->previous = wait.previous;
    wait.previous = nullptr;
    wait.next = nullptr;
    wait.linked = false;
}

} // namespace Engine

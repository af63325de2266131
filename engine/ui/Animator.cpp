/*
 * Plays one named state at a time on its object: entering a state resolves its tweens and applies
 * them at time 0, and each Animate call first takes a pending transition, then moves time on and
 * applies the tweens again. Triggers are flags that stay set until a transition uses them or they
 * are reset. A state that does not loop ends once, raising OnEnd.
 */
#include "engine/ui/Animator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace Engine {

namespace {

// CurrentStateName returns a reference, so the empty name must outlive the call.
const std::string noState;

} // namespace

AnimatorState& Animator::AddState(std::string name, bool loop)
{
    // Held by pointer, so the returned reference stays valid as more states are added.
    states.push_back(std::make_unique<AnimatorState>(std::move(name), loop));
    return *states.back();
}

AnimatorState* Animator::FindState(std::string_view name) const
{
    for (const auto& s : states) {
        if (s->Name() == name)
            return s.get();
    }
    return nullptr;
}

void Animator::AddTransition(std::string from, std::string trigger, std::string to)
{
    // Adds the trigger when it is new; SetTrigger never adds one, it warns instead.
    const std::size_t index = TriggerIndex(trigger);
    transitions.push_back(Transition { std::move(from), index, std::move(to) });
}

std::size_t Animator::TriggerIndex(std::string_view name)
{
    for (std::size_t i = 0; i < triggers.size(); ++i) {
        if (triggers[i].name == name)
            return i;
    }
    triggers.push_back(Trigger { std::string(name), false });
    return triggers.size() - 1;
}

std::size_t Animator::FindTrigger(std::string_view name) const
{
    for (std::size_t i = 0; i < triggers.size(); ++i) {
        if (triggers[i].name == name)
            return i;
    }
    return None;
}

void Animator::SetTrigger(std::string_view trigger)
{
    if (const std::size_t i = FindTrigger(trigger); i != None) {
        triggers[i].set = true;
        return;
    }
    Log::Warning("The animator on \"" + Object().Name() + "\" has no trigger \"" + std::string(trigger) + "\"");
}

void Animator::ResetTrigger(std::string_view trigger)
{
    if (const std::size_t i = FindTrigger(trigger); i != None)
        triggers[i].set = false;
}

bool Animator::IsTriggerSet(std::string_view trigger) const
{
    const std::size_t i = FindTrigger(trigger);
    return i != None && triggers[i].set;
}

const std::string& Animator::CurrentStateName() const
{
    return current == None ? noState : states[current]->Name();
}

void Animator::Play(std::string_view stateName)
{
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i]->Name() == stateName) {
            Enter(i);
            return;
        }
    }
    Log::Warning("The animator on \"" + Object().Name() + "\" has no state \"" + std::string(stateName) + "\"");
}

void Animator::OnEnable()
{
    if (!states.empty())
        Enter(0);
}

void Animator::Enter(std::size_t stateIndex)
{
    current = stateIndex;
    time = 0.0F;
    finished = false;
    playing.clear();
    for (const Tween& tween : states[current]->Tweens())
        playing.push_back(Target().Resolve(tween));
    // Shows the starting pose at once instead of leaving the previous state's until the next
    // Animate.
    Apply(0.0F);
}

TweenTarget& Animator::Target()
{
    if (!target)
        target.emplace(Object());
    return *target;
}

bool Animator::IsAnimating() const
{
    if (current == None)
        return false;
    // A trigger set after this animator's turn (by another's end handler) is taken next frame.
    if (TakesTransition() != nullptr)
        return true;
    const AnimatorState& state = *states[current];
    return state.Loop() ? state.Duration() > 0.0F : !finished;
}

const Animator::Transition* Animator::TakesTransition() const
{
    // Transitions are tried in the order added and the first match wins; an empty from matches any
    // state. The caller must have checked that a state is current.
    for (const Transition& t : transitions) {
        if (triggers[t.trigger].set && (t.from.empty() || t.from == states[current]->Name()))
            return &t;
    }
    return nullptr;
}

void Animator::Animate(float deltaTime)
{
    // Added to a live object, it was enabled before it had states.
    if (current == None && !states.empty())
        Enter(0);
    if (current == None)
        return;
    if (const Transition* t = TakesTransition()) {
        // Used up even if the target state does not exist, in which case the current state stays
        // after a warning. Other set triggers wait for later calls.
        triggers[t->trigger].set = false;
        Play(t->to);
    }
    const AnimatorState& state = *states[current];
    if (finished)
        return;
    time += deltaTime;
    const float duration = state.Duration();
    if (state.Loop()) {
        if (duration > 0.0F) {
            // Keeps the overshoot: with a duration of 2, time 2.5 continues at 0.5.
            time = std::fmod(time, duration);
            Apply(time);
        }
        return;
    }
    if (time < duration) {
        Apply(time);
        return;
    }
    time = duration;
    // Set before the handlers run, because one that calls Play clears it for the new state.
    finished = true;
    Apply(duration);
    // NOTE: the handlers may destroy this object; nothing is touched after them.
    states[current]->OnEnd().Invoke();
}

void Animator::Apply(float at)
{
    TweenTarget& t = Target();
    for (const Tween& tween : playing)
        t.Apply(tween, at);
}

} // namespace Engine

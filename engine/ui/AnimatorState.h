#pragma once

#include "engine/core/ActionEvent.h"
#include "engine/ui/Tween.h"

#include <string>
#include <utility>
#include <vector>

namespace Engine {

// A state of an animation controller: a timeline of tweens, played once (then it holds its
// end pose and raises OnEnd) or looped (no end).
class AnimatorState {
public:
    AnimatorState(std::string stateName, bool looping)
        : name(std::move(stateName))
        , loop(looping)
    {
    }

    [[nodiscard]] const std::string& Name() const { return name; }
    [[nodiscard]] bool Loop() const { return loop; }
    [[nodiscard]] const std::vector<Tween>& Tweens() const { return tweens; }
    // The end of the last tween.
    [[nodiscard]] float Duration() const { return duration; }

    AnimatorState& AddTween(const Tween& tween)
    {
        tweens.push_back(tween);
        duration = tween.EndTime() > duration ? tween.EndTime() : duration;
        return *this;
    }

    // The animation-end event: bind HandleNotificationShown and the like here.
    ActionEvent& OnEnd() { return onEnd; }

private:
    std::string name;
    bool loop;
    std::vector<Tween> tweens;
    float duration = 0.0F;
    ActionEvent onEnd;
};

} // namespace Engine

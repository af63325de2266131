#pragma once

#include "engine/core/Component.h"
#include "engine/ui/AnimatorState.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class CanvasGroup;

// An animation controller: a small state machine whose states play timed tweens of the
// object's position, scale, rotation and group alpha. Named triggers stay set until a
// transition consumes them (or ResetTrigger clears them). Each frame, in the animation
// phase, the first transition whose source is the current state (or any state) and whose
// trigger is set is taken, then the state's time advances by the scaled frame delta; a
// state played once raises its end event on the frame it reaches its end.
//
//     auto& animator = panel.AddComponent<Engine::Animator>();
//     animator.AddState("Hidden").AddTween(Engine::Tween::Alpha(0.0F, 0.0F, 0.0F));
//     animator.AddState("Shown").AddTween(Engine::Tween::Alpha(0.0F, 1.0F, 0.25F))
//         .OnEnd().AddListener(Base::Bind<&Presenter::HandleNotificationShown>(presenter));
//     animator.AddTransition("", "Show", "Shown");
//
// The first state added is the default, entered whenever the animator is enabled.
// Disabling the animator stops it where it is.
class Animator : public Component {
public:
    Animator() { TakePartInAnimationPhase(); }

    AnimatorState& AddState(std::string name, bool loop = false);
    [[nodiscard]] AnimatorState* FindState(std::string_view name) const;
    // `from` empty means any state.
    void AddTransition(std::string from, std::string trigger, std::string to);

    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    [[nodiscard]] bool IsTriggerSet(std::string_view trigger) const;

    // Empty before the animator has been enabled.
    [[nodiscard]] const std::string& CurrentStateName() const;
    [[nodiscard]] float StateTime() const { return time; }
    // A state played once that has reached its end.
    [[nodiscard]] bool IsStateFinished() const { return finished; }
    // Enters a state at once, without a trigger.
    void Play(std::string_view stateName);

protected:
    void OnEnable() override;
    void Animate(float deltaTime) override;
    [[nodiscard]] bool IsAnimating() const override;

private:
    struct Transition {
        std::string from;
        std::size_t trigger;
        std::string to;
    };
    struct Trigger {
        std::string name;
        bool set = false;
    };

    std::size_t TriggerIndex(std::string_view name);
    [[nodiscard]] std::size_t FindTrigger(std::string_view name) const;
    void Enter(std::size_t stateIndex);
    void Apply(const AnimatorState& state, float at);

    static constexpr std::size_t None = static_cast<std::size_t>(-1);

    std::vector<std::unique_ptr<AnimatorState>> states;
    std::vector<Transition> transitions;
    std::vector<Trigger> triggers;
    std::size_t current = None;
    float time = 0.0F;
    bool finished = false;
    CanvasGroup* group = nullptr;
};

} // namespace Engine

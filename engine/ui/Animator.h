#pragma once

#include "engine/core/Component.h"
#include "engine/ui/AnimatorState.h"
#include "engine/ui/TweenTarget.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// An animation controller: a small state machine whose states play timed tweens of the
// object's position, scale, rotation and group alpha. Named triggers stay set until a
// transition consumes them (or ResetTrigger clears them). Each frame, in the animation
// phase, the first transition whose source is the current state (or any state) and whose
// trigger is set is taken, then the state's time advances by the scaled frame delta; a
// state played once raises its end event on the frame it reaches its end. A state's ...To
// tweens start from the values the object has when the state is entered, so a Hide that
// interrupts a half-done Show fades out from where the Show stood.
//
//     auto& animator = panel.AddComponent<Engine::Animator>();
//     animator.AddState("Hidden").AddTween(Engine::Tween::Alpha(0.0F, 0.0F, 0.0F));
//     animator.AddState("Shown").AddTween(Engine::Tween::AlphaTo(1.0F, 0.25F))
//         .OnEnd().AddListener(Base::Bind<&Presenter::HandleNotificationShown>(presenter));
//     animator.AddState("Leaving").AddTween(Engine::Tween::AlphaTo(0.0F, 0.25F));
//     animator.AddTransition("", "Show", "Shown");
//     animator.AddTransition("", "Hide", "Leaving");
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
    // The first transition from the current state whose trigger is set, or null.
    [[nodiscard]] const Transition* TakesTransition() const;
    [[nodiscard]] std::size_t FindTrigger(std::string_view name) const;
    void Enter(std::size_t stateIndex);
    void Apply(float at);
    TweenTarget& Target();

    static constexpr std::size_t None = static_cast<std::size_t>(-1);

    std::vector<std::unique_ptr<AnimatorState>> states;
    std::vector<Transition> transitions;
    std::vector<Trigger> triggers;
    std::size_t current = None;
    // The current state's tweens, their start values resolved when it was entered.
    std::vector<Tween> playing;
    float time = 0.0F;
    bool finished = false;
    std::optional<TweenTarget> target;
};

} // namespace Engine

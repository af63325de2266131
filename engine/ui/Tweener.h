#pragma once

#include "base/Event.h"
#include "engine/core/Component.h"
#include "engine/ui/Easing.h"
#include "engine/ui/Tween.h"
#include "engine/ui/TweenFinishedEventArgs.h"
#include "engine/ui/TweenTarget.h"
#include "engine/ui/TweenerWait.h"

#include <array>
#include <cstddef>
#include <optional>

namespace Engine {

// Moves its object's anchored position, scale, rotation or group alpha from the value it
// has to a target over scaled seconds, one tween per property at a time (a move and a fade
// run together). Asking again while a tween of that property runs retargets it from where
// it stands now, without a jump, over the new time. Tweens advance in the animation phase,
// so the window loop stays awake exactly while one runs; Finished is raised there, once
// per tween, on the frame it reaches its target (a retargeted tween finishes once, at its
// last target). Disabling the tweener pauses it; destroying the object ends its tweens.
//
//     auto& tweener = tile.AddComponent<Engine::Tweener>();
//     tweener.MoveTo({ 120.0F, 40.0F }, 0.3F, Engine::Easing::EaseOut);
//     tweener.FadeTo(0.0F, 0.3F);
//     co_await tweener.WaitForFinish();
class Tweener : public Component {
public:
    Tweener() { TakePartInAnimationPhase(); }
    ~Tweener() override;

    void MoveTo(Vector2 anchoredPosition, float seconds, Easing easing = Easing::Linear);
    void ScaleTo(Vector2 scale, float seconds, Easing easing = Easing::Linear);
    void RotateTo(float degrees, float seconds, Easing easing = Easing::Linear);
    void FadeTo(float alpha, float seconds, Easing easing = Easing::Linear);
    // Plays any tween of the property, replacing the one running: a ...To tween starts
    // from the value now, a delayed one holds its start value until its start time.
    void Play(const Tween& tween);

    [[nodiscard]] bool IsTweening() const;
    [[nodiscard]] bool IsTweening(AnimatedProperty property) const;
    // Leaves the properties where they are now, without Finished.
    void Stop();
    void Stop(AnimatedProperty property);

    Base::Event<TweenFinishedEventArgs>& Finished() { return finished; }

    [[nodiscard]] TweenerWait WaitForFinish() { return TweenerWait(*this, std::nullopt); }
    [[nodiscard]] TweenerWait WaitForFinish(AnimatedProperty property) { return TweenerWait(*this, property); }

protected:
    void Animate(float deltaTime) override;
    [[nodiscard]] bool IsAnimating() const override { return IsTweening(); }
    void OnFinished(AnimatedProperty property);

private:
    friend class TweenerWait;

    struct Channel {
        Tween tween;
        double time = 0.0;
        bool running = false;
        // Asked for by a Finished handler during this frame's advance: it starts next frame,
        // whichever channel it is.
        bool waitsAFrame = false;
    };

    static constexpr std::size_t PropertyCount = 4;

    static std::size_t IndexOf(AnimatedProperty property) { return static_cast<std::size_t>(property); }
    TweenTarget& Target();
    void Link(TweenerWait& wait);
    void Unlink(TweenerWait& wait);

    std::array<Channel, PropertyCount> channels {};
    std::optional<TweenTarget> target;
    Base::Event<TweenFinishedEventArgs> finished;
    TweenerWait* waits = nullptr;
    // Set by the destructor for an Animate whose Finished handler destroyed the object.
    bool* destroyedFlag = nullptr;
    bool advancing = false;
};

} // namespace Engine

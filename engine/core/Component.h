#pragma once

#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineId.h"

#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

namespace Engine {

class GameObject;
class RectTransform;
class World;

// A piece of behaviour on a scene object. The engine calls its hooks:
//
// - Awake (creation) once, when its object is first active in the scene: at once when it
//   is added to a live object, or after a template has built the whole subtree;
// - OnEnable each time it becomes active and enabled, right after Awake the first time;
// - Start once, in the frame phase before its first Update (from the next frame on);
// - Update every frame while active and enabled;
// - OnDisable when it stops being active and enabled, and on destruction;
// - OnDestroy on destruction, after OnDisable, when it had been awoken;
// - OnApplicationPause(paused) and OnApplicationQuit from the application.
//
// Walks over a subtree visit the parent first, children in child order, and an object's
// components in the order they were added. A component on an object queued for
// destruction gets no more Start, Update, routine steps, invocations or clicks.
class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    [[nodiscard]] GameObject& Object() const { return *object; }
    [[nodiscard]] RectTransform& Transform() const;
    [[nodiscard]] World& GetWorld() const;

    [[nodiscard]] bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    [[nodiscard]] bool IsActiveAndEnabled() const;

    // A frame-driven routine owned by this component: its first step runs at once, inside
    // this call; later steps run on the frame loop. It ends when the object is deactivated
    // or destroyed. Returns 0 when the routine ended in its first step.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Named delayed invocation: run `action` after `delaySeconds` of scaled time, on a later
    // frame even for 0. The name is how it is looked up and cancelled; invocations end when
    // the object is destroyed.
    void Invoke(std::string name, float delaySeconds, std::function<void()> action);
    [[nodiscard]] bool IsInvoking(std::string_view name) const;
    [[nodiscard]] bool IsInvoking() const;
    void CancelInvoke(std::string_view name);
    void CancelInvoke();

protected:
    virtual void Awake() { }
    virtual void OnEnable() { }
    virtual void Start() { }
    virtual void Update() { }
    virtual void OnDisable() { }
    virtual void OnDestroy() { }
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() { }

    // The animation phase, after routines and invocations; only for components that called
    // TakePartInAnimationPhase (in their constructor).
    virtual void Animate(float deltaTime) { (void)deltaTime; }
    // Whether something moves on by itself next frame (asked between frames); a window
    // backend sleeps until input or a timed wait while nothing does.
    [[nodiscard]] virtual bool IsAnimating() const { return false; }
    void TakePartInAnimationPhase() { animated = true; }

private:
    friend class GameObject;
    friend class World;

    static constexpr std::size_t NotRegistered = std::numeric_limits<std::size_t>::max();

    // Brings the hooks up to date with the object's state: Awake when first active,
    // OnEnable or OnDisable when "active and enabled" changed.
    void Sync();
    // Whether the frame phases call it.
    [[nodiscard]] bool Runs() const;

    GameObject* object = nullptr;
    std::size_t registryIndex = NotRegistered;
    bool enabled = true;
    bool awoken = false;
    bool enableCalled = false;
    bool started = false;
    bool animated = false;
};

} // namespace Engine

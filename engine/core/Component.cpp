/*
 * Turns changes of a component's own switch and of its object's state into hook calls, and passes
 * routines and named invocations to the world with this component as their owner. Sync is the one
 * place here that runs hooks; it compares the wanted state with flags that record which hooks have
 * run. The object pointer is null until GameObject::Adopt sets it, so calls that reach the object
 * or the world belong after that, not in a constructor.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tasks/WaitForSeconds.h"

#include <utility>

namespace Engine {

namespace {

// The parameters are the coroutine's own copies, alive as long as it is.
Routine RunAfter(std::function<void()> action, float delaySeconds)
{
    co_await WaitForSeconds(delaySeconds);
    action();
}

} // namespace

RectTransform& Component::Transform() const
{
    return object->Transform();
}

World& Component::GetWorld() const
{
    return object->GetWorld();
}

void Component::SetEnabled(bool value)
{
    if (enabled == value)
        return;
    enabled = value;
    Sync();
}

bool Component::IsActiveAndEnabled() const
{
    return enabled && object != nullptr && object->ActiveInHierarchy();
}

void Component::Sync()
{
    // The component's own switch is not asked here: a disabled component on an active object still
    // gets Awake, but no OnEnable.
    if (object->activeInHierarchy && !awoken) {
        awoken = true;
        Awake();
    }
    // Awake may have changed the object's state, so look again.
    const bool wanted = awoken && enabled && object->activeInHierarchy;
    if (wanted && !enableCalled) {
        // Set before the hook runs, so that if OnEnable calls SetEnabled(false), the nested Sync
        // sees it set and calls OnDisable.
        enableCalled = true;
        OnEnable();
    } else if (!wanted && enableCalled) {
        enableCalled = false;
        OnDisable();
    }
}

bool Component::Runs() const
{
    return enabled && object->activeInHierarchy && !object->destroying;
}

RoutineId Component::StartRoutine(Routine routine)
{
    // A routine of an inactive or departing object would never be stopped by its going.
    if (!object->activeInHierarchy || object->destroying) {
        Log::Warning("A routine cannot start on the inactive or destroyed object \"" + object->Name() + "\"");
        return 0;
    }
    return GetWorld().Routines().Start(std::move(routine), this);
}

// The wait is a routine, so deactivating the object drops the pending action. An empty action
// starts nothing and gives 0.
RoutineId Component::PerformAction(std::function<void()> action, float delaySeconds)
{
    if (!action)
        return 0;
    return StartRoutine(RunAfter(std::move(action), delaySeconds));
}

void Component::StopRoutine(RoutineId id)
{
    GetWorld().Routines().Stop(id);
}

void Component::StopAllRoutines()
{
    GetWorld().Routines().StopOwner(this);
}

void Component::Invoke(std::string name, float delaySeconds, std::function<void()> action)
{
    // Only destruction bars an invocation; unlike StartRoutine, this accepts an inactive object.
    if (object->destroying)
        return;
    GetWorld().Invocations().Invoke(this, std::move(name), delaySeconds, std::move(action));
}

bool Component::IsInvoking(std::string_view name) const
{
    return GetWorld().Invocations().IsInvoking(this, name);
}

bool Component::IsInvoking() const
{
    return GetWorld().Invocations().IsInvoking(this);
}

void Component::CancelInvoke(std::string_view name)
{
    GetWorld().Invocations().Cancel(this, name);
}

void Component::CancelInvoke()
{
    GetWorld().Invocations().CancelOwner(this);
}

} // namespace Engine

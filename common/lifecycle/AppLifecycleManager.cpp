/*
 * Turns engine callbacks into lifecycle events held in one process-wide set. The first manager
 * claims the instance pointer, its Start opens the way for pause and quit notifications, and its
 * destruction empties the set.
 */
#include "common/lifecycle/AppLifecycleManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Clock.h"

namespace Korvanel::Common::Lifecycle::Impl {

namespace {

struct Events {
    Base::Event<> started;
    Base::Event<> resumed;
    Base::Event<> paused;
    Base::Event<> quit;
};

Events& Shared()
{
    static Events events;
    return events;
}

} // namespace

AppLifecycleManager& AppLifecycleManager::Make()
{
    // The assignment agrees with Awake, which may claim the same component first.
    if (instance == nullptr)
        instance = &Engine::Scene::CreateObject(ObjectName).AddComponent<AppLifecycleManager>();
    return *instance;
}

Base::Event<>& AppLifecycleManager::AppStarted()
{
    return Shared().started;
}

Base::Event<>& AppLifecycleManager::AppResumed()
{
    return Shared().resumed;
}

Base::Event<>& AppLifecycleManager::AppPaused()
{
    return Shared().paused;
}

Base::Event<>& AppLifecycleManager::AppQuit()
{
    return Shared().quit;
}

void AppLifecycleManager::Awake()
{
    if (instance == nullptr)
        instance = this;
}

void AppLifecycleManager::Start()
{
    // A second manager leaves here with started still false, which keeps its pause and quit hooks
    // silent too.
    if (!IsProcessManager())
        return;
    started = true;
    // Set before the event, so that subscribers already read the new session's start time.
    session.SetStartTime(Engine::Clock::UtcNow());
    OnAppStarted();
}

void AppLifecycleManager::OnApplicationPause(bool paused)
{
    if (!started)
        return;
    if (paused) {
        OnAppPaused();
        return;
    }
    session.SetStartTime(Engine::Clock::UtcNow());
    OnAppResumed();
}

void AppLifecycleManager::OnApplicationQuit()
{
    if (started)
        OnAppQuit();
}

void AppLifecycleManager::OnDestroy()
{
    // Destroying a second manager must not drop the subscribers of the first.
    if (!IsProcessManager())
        return;
    // Lets Make create a new manager later. The events are static and outlive the component, so
    // without clearing them old subscribers would hear the next manager.
    instance = nullptr;
    Events& events = Shared();
    events.started.Clear();
    events.resumed.Clear();
    events.paused.Clear();
    events.quit.Clear();
}

void AppLifecycleManager::OnAppStarted()
{
    Shared().started.Raise(this, Base::EventArgs::Empty);
}

void AppLifecycleManager::OnAppResumed()
{
    Shared().resumed.Raise(this, Base::EventArgs::Empty);
}

void AppLifecycleManager::OnAppPaused()
{
    Shared().paused.Raise(this, Base::EventArgs::Empty);
}

void AppLifecycleManager::OnAppQuit()
{
    Shared().quit.Raise(this, Base::EventArgs::Empty);
}

} // namespace Korvanel::Common::Lifecycle::Impl

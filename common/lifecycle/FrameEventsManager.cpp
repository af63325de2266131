/*
 * Turns the engine's per-frame call on one component into the process-wide Updated event. Make
 * finds or builds that component, Update raises the event from it, and OnDestroy resets the cache
 * and the subscribers together.
 */
#include "common/lifecycle/FrameEventsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Korvanel::Common::Frame::Impl {

namespace {

Base::Event<>& SharedUpdated()
{
    static Base::Event<> updated;
    return updated;
}

} // namespace

FrameEventsManager& FrameEventsManager::Make()
{
    if (instance == nullptr) {
        Engine::GameObject* object = Engine::Scene::Find(ObjectName);
        if (object == nullptr)
            object = &Engine::Scene::CreateObject(ObjectName);
        instance = &object->AddComponent<FrameEventsManager>();
    }
    return *instance;
}

void FrameEventsManager::Awake()
{
    // A hub that wakes without Make also becomes the cached one, but does not displace an earlier
    // one.
    if (instance == nullptr)
        instance = this;
}

void FrameEventsManager::Update()
{
    if (instance == this)
        OnUpdated();
}

Base::Event<>& FrameEventsManager::Updated()
{
    return SharedUpdated();
}

void FrameEventsManager::OnUpdated()
{
    SharedUpdated().Raise(this, Base::EventArgs::Empty);
}

void FrameEventsManager::OnDestroy()
{
    if (instance != this)
        return;
    // Emptying the cache lets the next Make build another hub instead of returning a destroyed
    // one.
    instance = nullptr;
    SharedUpdated().Clear();
}

} // namespace Korvanel::Common::Frame::Impl

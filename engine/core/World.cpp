#include "engine/core/World.h"

#include "base/Exceptions.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Engine {

World* World::current = nullptr;

// Makes a world current for a while (a frame, its own teardown) and then restores the one
// that was.
class World::CurrentScope {
public:
    explicit CurrentScope(World& world)
        : saved(current)
        , savedScheduler(RoutineScheduler::Current())
    {
        current = &world;
        RoutineScheduler::SetCurrent(&world.routines);
    }
    ~CurrentScope()
    {
        current = saved;
        RoutineScheduler::SetCurrent(savedScheduler);
    }
    CurrentScope(const CurrentScope&) = delete;
    CurrentScope& operator=(const CurrentScope&) = delete;

private:
    World* saved;
    RoutineScheduler* savedScheduler;
};

World::World()
    : previous(current)
{
    root = std::unique_ptr<GameObject>(new GameObject(*this, "Root"));
    RectTransform& t = root->Transform();
    t.SetAnchors(Vector2::Zero(), Vector2::Zero());
    t.SetPivot(Vector2::Zero());
    t.SetSizeDelta(Vector2::Zero());
    root->inScene = true;
    root->activeInHierarchy = true;
    routines.SetErrorHandler([](std::string_view message) { Log::Error(message); });
    current = this;
    RoutineScheduler::SetCurrent(&routines);
}

World::~World()
{
    {
        CurrentScope scope(*this);
        destroyQueue.clear();
        while (root->ChildCount() > 0)
            DestroyNow(root->Child(root->ChildCount() - 1));
        root.reset();
    }
    if (current == this) {
        current = previous;
        RoutineScheduler::SetCurrent(previous != nullptr ? &previous->routines : nullptr);
    }
}

World& World::Current()
{
    if (current == nullptr)
        throw Base::InvalidOperationException("There is no engine world");
    return *current;
}

GameObject& World::Instantiate(const Template& buildTemplate, GameObject& parent)
{
    // Built outside the scene, so that no hook sees a half-built subtree.
    auto built = std::unique_ptr<GameObject>(new GameObject(*this, ""));
    if (buildTemplate)
        buildTemplate(*built);
    return parent.Attach(std::move(built));
}

void World::Destroy(GameObject& object)
{
    if (&object == root.get())
        throw Base::InvalidOperationException("The scene root cannot be destroyed");
    if (object.destroying)
        return;
    MarkDestroying(object);
    if (!object.inScene)
        return;
    Enqueue(object);
    // The disable hooks run now, so that what the subtree registered is gone before the
    // caller goes on (an old screen lets go before the next one takes over); the destroy
    // hooks wait for the end of the frame.
    object.UpdateActivation();
}

void World::Enqueue(GameObject& object)
{
    object.queued = true;
    destroyQueue.push_back(&object);
}

void World::DestroyImmediate(GameObject& object)
{
    if (&object == root.get())
        throw Base::InvalidOperationException("The scene root cannot be destroyed");
    if (hookWalks > 0)
        throw Base::InvalidOperationException(
            "Objects cannot be destroyed at once while hooks walk the tree; use Destroy instead");
    if (routines.InStep())
        throw Base::InvalidOperationException(
            "Objects cannot be destroyed at once from inside a routine; use Destroy instead");
    DestroyNow(object);
}

GameObject* World::Find(std::string_view name) const
{
    // Depth first, parent before children, skipping inactive subtrees.
    std::vector<const GameObject*> pending;
    pending.push_back(root.get());
    while (!pending.empty()) {
        const GameObject* object = pending.back();
        pending.pop_back();
        if (!object->activeInHierarchy || object->destroying)
            continue;
        if (object != root.get() && object->name == name)
            return const_cast<GameObject*>(object);
        for (std::size_t i = object->children.size(); i-- > 0;)
            pending.push_back(object->children[i].get());
    }
    return nullptr;
}

// One frame. The order is fixed and every phase sees what the earlier ones did.
void World::Frame(float realDeltaSeconds)
{
    CurrentScope scope(*this);

    // The frame's clock: Time reads it, and the waits of routines, tasks and invocations
    // are measured on it.
    timing.Advance(realDeltaSeconds);
    routines.SetClock(timing.ScaledTime(), timing.FrameCount());
    invocations.SetClock(timing.ScaledTime(), timing.FrameCount());

    // Components made from here on (by input handlers, hooks, routines) are seen from the
    // next frame: the phases below stop at the last component registered before them.
    const std::size_t seen = registry.size();

    // 1. Input: forget last frame's edges, let the backend report what happened since, and
    //    let the root UI surfaces turn presses into clicks through hit testing.
    input.BeginFrame(timing.UnscaledDeltaTime());
    if (backend != nullptr)
        backend->PollInput(*this);
    inputHandlers.ForEach([this](IInputHandler& handler) { handler.HandleInput(input); });

    // 2. First-frame hooks of components that are active and have not started.
    for (std::size_t i = 0; i < seen; ++i) {
        Component* c = registry[i];
        if (c != nullptr && !c->started && c->Runs()) {
            c->started = true;
            c->Start();
        }
    }

    // 3. Every-frame hooks.
    for (std::size_t i = 0; i < seen; ++i) {
        Component* c = registry[i];
        if (c != nullptr && c->started && c->Runs())
            c->Update();
    }

    // 4. Deferred work: platform services first (so that a routine waiting on a load sees
    //    it complete this frame), then routines and tasks whose wait is over, then named
    //    invocations that are due.
    frameServices.ForEach([](IFrameService& service) { service.AdvanceFrame(); });
    routines.Advance();
    invocations.Advance();

    // 5. Animators advance and fire their end events.
    for (std::size_t i = 0; i < seen; ++i) {
        Component* c = registry[i];
        if (c != nullptr && c->animated && c->Runs())
            c->Animate(timing.DeltaTime());
    }

    // 6. Render.
    if (backend != nullptr)
        backend->Render(*this);

    // 7. The destroy queue, last: everything above may still have touched the objects.
    FlushDestroyQueue();
    CompactRegistry();
    if (quitRequested && !quitHooksRun)
        RunQuitHooks();
}

void World::SetApplicationPaused(bool paused)
{
    CurrentScope scope(*this);
    frameServices.ForEach([paused](IFrameService& service) { service.OnApplicationPause(paused); });
    for (std::size_t i = 0; i < registry.size(); ++i) {
        Component* c = registry[i];
        if (c != nullptr && c->awoken && IsLive(*c))
            c->OnApplicationPause(paused);
    }
}

bool World::NeedsNextFrame() const
{
    // The quit hooks run at the end of a frame; a loop asleep would wait for input first.
    if (quitRequested && !quitHooksRun)
        return true;
    if (routines.NextWake() <= timing.ScaledTime() || invocations.NextDue() <= timing.ScaledTime())
        return true;
    // Components that have not started yet start on the next frame. Animations are asked
    // now rather than in their phase: an end handler may start another one whose turn in
    // that phase has passed.
    for (const Component* c : registry) {
        if (c != nullptr && c->Runs() && (!c->started || (c->animated && c->IsAnimating())))
            return true;
    }
    return frameServices.Any([](const IFrameService& service) { return service.NeedsFrames(); });
}

double World::SecondsUntilNextWait() const
{
    const double due = std::min(routines.NextWake(), invocations.NextDue());
    const double wait = due - timing.ScaledTime();
    if (wait <= 0.0)
        return 0.0;
    // Scaled time stands still at a time scale of 0: nothing timed comes due.
    if (timing.TimeScale() <= 0.0F)
        return std::numeric_limits<double>::infinity();
    return wait / timing.TimeScale();
}

std::size_t World::ComponentCount() const
{
    return registry.size() - tombstones;
}

bool World::IsLive(const Component& c)
{
    return c.object->activeInHierarchy && !c.object->destroying;
}

void World::Register(Component& component)
{
    if (component.registryIndex != Component::NotRegistered)
        return;
    component.registryIndex = registry.size();
    registry.push_back(&component);
}

void World::Unregister(Component& component)
{
    if (component.registryIndex == Component::NotRegistered)
        return;
    registry[component.registryIndex] = nullptr;
    component.registryIndex = Component::NotRegistered;
    ++tombstones;
}

void World::CancelWork(GameObject& object)
{
    for (const auto& c : object.components) {
        routines.StopOwner(c.get());
        invocations.CancelOwner(c.get());
    }
}

void World::MarkDestroying(GameObject& object)
{
    object.destroying = true;
    CancelWork(object);
    for (const auto& child : object.children)
        MarkDestroying(*child);
}

template <typename F>
void World::ForEachHookWalk(GameObject& object, F&& hook)
{
    for (std::size_t i = 0; i < object.components.size(); ++i)
        hook(*object.components[i]);
    for (std::size_t i = 0; i < object.children.size(); ++i)
        ForEachHookWalk(*object.children[i], hook);
}

void World::DestroyNow(GameObject& object)
{
    MarkDestroying(object);
    // Every OnDisable of the subtree (unless Destroy ran them already), then every
    // OnDestroy: a component's OnDestroy may still read its neighbours, which are disabled
    // but not yet destroyed.
    object.UpdateActivation();
    ++hookWalks;
    ForEachHookWalk(object, [](Component& c) {
        if (c.awoken)
            c.OnDestroy();
    });
    // The hooks may have started routines or invocations; end them too.
    ForEachHookWalk(object, [this](Component& c) {
        routines.StopOwner(&c);
        invocations.CancelOwner(&c);
        Unregister(c);
    });
    --hookWalks;
    ForgetQueued(object);
    if (object.parent != nullptr) {
        std::unique_ptr<GameObject> doomed = object.parent->Detach(object);
        doomed.reset();
    }
}

void World::ForgetQueued(GameObject& object)
{
    if (object.queued) {
        object.queued = false;
        std::replace(destroyQueue.begin(), destroyQueue.end(), &object, static_cast<GameObject*>(nullptr));
    }
    for (const auto& child : object.children)
        ForgetQueued(*child);
}

void World::FlushDestroyQueue()
{
    // Indexes: an OnDestroy may queue more, which are destroyed in this same flush.
    for (std::size_t i = 0; i < destroyQueue.size(); ++i) {
        if (GameObject* object = destroyQueue[i])
            DestroyNow(*object);
    }
    destroyQueue.clear();
}

void World::CompactRegistry()
{
    if (tombstones == 0)
        return;
    std::erase(registry, nullptr);
    for (std::size_t i = 0; i < registry.size(); ++i)
        registry[i]->registryIndex = i;
    tombstones = 0;
}

void World::RunQuitHooks()
{
    quitHooksRun = true;
    for (std::size_t i = 0; i < registry.size(); ++i) {
        Component* c = registry[i];
        if (c != nullptr && c->awoken && IsLive(*c))
            c->OnApplicationQuit();
    }
}

} // namespace Engine

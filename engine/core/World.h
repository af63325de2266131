#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/IBackend.h"
#include "engine/core/IFrameService.h"
#include "engine/core/IInputHandler.h"
#include "engine/core/InputState.h"
#include "engine/core/RegistrationList.h"
#include "engine/core/Template.h"
#include "engine/core/TimeState.h"
#include "engine/math/Vector2.h"
#include "engine/tasks/InvocationScheduler.h"
#include "engine/tasks/RoutineScheduler.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Everything one running game has: the scene tree, the frame clock, this frame's input,
// the routines and tasks, the named invocations, the destroy queue and the registered
// services. A test makes a fresh one; the static facades (Time, Input, Scene) read the
// current world, which is the one made last (and, during Frame, the one running).
class World {
public:
    World();
    // Destroys the whole scene (running OnDisable and OnDestroy), then the routines.
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Throws InvalidOperationException when there is no world.
    static World& Current();
    static World* CurrentOrNull() { return current; }

    // The scene root: always active, not a UI object itself; its space is UI units with the
    // origin at the lower left of the screen.
    [[nodiscard]] GameObject& Root() { return *root; }
    // A new empty object under the root.
    GameObject& CreateObject(std::string name) { return root->AddChild(std::move(name)); }
    // Builds the template's subtree and attaches it as the last child of `parent`. When
    // that brings it into the live scene, the whole subtree is made active and its
    // components registered first, then every Awake and OnEnable runs (parent first), so a
    // creation hook finds the components below it. Inside a template, the hooks wait for
    // the outer subtree.
    GameObject& Instantiate(const Template& buildTemplate, GameObject& parent);
    // Queues the object for destruction at the end of this frame; from now on it is no
    // longer live: lookups skip it, and its hooks, routines, invocations and clicks stop.
    // The subtree's OnDisable hooks run inside this call, its OnDestroy hooks when the
    // frame ends.
    void Destroy(GameObject& object);
    // Destroys at once. Refused with InvalidOperationException inside a hook walk over the
    // tree and inside a routine or task step (which may belong to the object and would run
    // on in freed memory); Destroy is the way there.
    void DestroyImmediate(GameObject& object);

    // The first live active object with this name, in tree order; or null.
    [[nodiscard]] GameObject* Find(std::string_view name) const;
    // The first live component of type T on an active object (in creation order); or null.
    template <typename T>
    [[nodiscard]] T* FindObjectOfType() const
    {
        for (Component* c : registry) {
            if (c != nullptr && IsLive(*c)) {
                if (auto* found = dynamic_cast<T*>(c))
                    return found;
            }
        }
        return nullptr;
    }
    template <typename T>
    [[nodiscard]] std::vector<T*> FindObjectsOfType() const
    {
        std::vector<T*> found;
        for (Component* c : registry) {
            if (c != nullptr && IsLive(*c)) {
                if (auto* t = dynamic_cast<T*>(c))
                    found.push_back(t);
            }
        }
        return found;
    }

    // Runs one frame after `realDeltaSeconds` of real time.
    void Frame(float realDeltaSeconds);

    [[nodiscard]] TimeState& Timing() { return timing; }
    [[nodiscard]] InputState& Input() { return input; }
    [[nodiscard]] RoutineScheduler& Routines() { return routines; }
    [[nodiscard]] InvocationScheduler& Invocations() { return invocations; }

    // Not owned; null runs without input and drawing.
    void SetBackend(IBackend* value) { backend = value; }
    [[nodiscard]] IBackend* Backend() const { return backend; }
    void AddInputHandler(IInputHandler& handler) { inputHandlers.Add(handler); }
    void RemoveInputHandler(IInputHandler& handler) { inputHandlers.Remove(handler); }
    // See IFrameService: advanced once per frame in the deferred-work phase.
    void AddFrameService(IFrameService& service) { frameServices.Add(service); }
    void RemoveFrameService(IFrameService& service) { frameServices.Remove(service); }

    // Whether the next frame has work without new input: an animation under way, a
    // routine or task due on the next frame, or a frame service at work.
    [[nodiscard]] bool NeedsNextFrame() const;
    // Seconds of real time until the earliest timed wait (routines, tasks, invocations) is
    // over; +infinity when none waits on time, 0 when one is already due.
    [[nodiscard]] double SecondsUntilNextWait() const;
    // Time the loop slept between frames on a timed wait, with nothing animating: the
    // clocks pass it at once, so the next frame, in which the wait ends, can be a short one
    // (an animation it starts begins at its start).
    void PassIdleTime(double realSeconds) { timing.Pass(realSeconds); }

    // The window in pixels; 1080 by 1920 until a backend says otherwise.
    [[nodiscard]] Vector2 ScreenSize() const { return screenSize; }
    void SetScreenSize(Vector2 pixels) { screenSize = pixels; }

    // The application went to the background (true) or came back (false).
    void SetApplicationPaused(bool paused);
    // Ends the game after the current frame: the quit hooks run at its end, once.
    void RequestQuit() { quitRequested = true; }
    [[nodiscard]] bool QuitRequested() const { return quitRequested; }
    [[nodiscard]] bool HasQuit() const { return quitHooksRun; }

    // Live components, for diagnostics and tests.
    [[nodiscard]] std::size_t ComponentCount() const;

private:
    friend class GameObject;
    friend class Component;

    class CurrentScope;

    [[nodiscard]] static bool IsLive(const Component& c);
    std::uint64_t NextInstanceId() { return ++lastInstanceId; }
    void Register(Component& component);
    void Unregister(Component& component);
    void CancelWork(GameObject& object);
    void MarkDestroying(GameObject& object);
    void Enqueue(GameObject& object);
    void DestroyNow(GameObject& object);
    void ForgetQueued(GameObject& object);
    void FlushDestroyQueue();
    void CompactRegistry();
    void RunQuitHooks();
    template <typename F>
    void ForEachHookWalk(GameObject& object, F&& hook);

    // Hook walks over the tree in progress; DestroyImmediate is refused meanwhile.
    int hookWalks = 0;

    TimeState timing;
    InputState input;
    RoutineScheduler routines;
    InvocationScheduler invocations;
    RegistrationList<IInputHandler> inputHandlers;
    RegistrationList<IFrameService> frameServices;
    IBackend* backend = nullptr;
    Vector2 screenSize { 1080.0F, 1920.0F };
    std::vector<Component*> registry;
    std::size_t tombstones = 0;
    std::vector<GameObject*> destroyQueue;
    std::uint64_t lastInstanceId = 0;
    bool quitRequested = false;
    bool quitHooksRun = false;
    World* previous;
    std::unique_ptr<GameObject> root;

    static World* current;
};

} // namespace Engine

/*
 * Checks the order of the steps within one world frame by letting the backend, input handler,
 * service, components and a task each append a word to a shared log. Comparing the whole log
 * catches a missing or repeated step as well as a misplaced one. A second test covers a service
 * list that grows while it is being walked.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tasks/NextFrame.h"
#include "engine/tasks/Task.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

using Log = std::vector<std::string>;

struct Backend : IBackend {
    Log* log;
    explicit Backend(Log& l)
        : log(&l)
    {
    }
    void PollInput(World&) override { log->push_back("poll"); }
    void Render(World&) override { log->push_back("render"); }
};

struct Handler : IInputHandler {
    Log* log;
    explicit Handler(Log& l)
        : log(&l)
    {
    }
    void HandleInput(const InputState&) override { log->push_back("input"); }
};

struct Service : IFrameService {
    Log* log;
    explicit Service(Log& l)
        : log(&l)
    {
    }
    void AdvanceFrame() override { log->push_back("service"); }
};

struct Doomed : Component {
    Log* log = nullptr;
    void OnDestroy() override { log->push_back("destroy"); }
};

struct Actor : Component {
    Log* log = nullptr;
    GameObject* doomed = nullptr;
    // Animate is called for components that ask to take part, so this has to happen before the
    // first frame.
    Actor() { TakePartInAnimationPhase(); }
    void Start() override { log->push_back("start"); }
    void Update() override
    {
        log->push_back("update");
        // Queued now, destroyed last.
        if (doomed != nullptr)
            GetWorld().Destroy(*doomed);
        // Cleared so that the destruction is queued once; the object is gone when the frame ends
        // and the pointer would dangle.
        doomed = nullptr;
    }
    void Animate(float) override { log->push_back("animate"); }
};

Routine Step(Log& log)
{
    log.push_back("task");
    co_await NextFrame();
}

} // namespace

TEST(Frame, PhasesRunInTheirFixedOrder)
{
    // Declared before the world, as are the backend, handler and service, so that they outlive the
    // world holding pointers to them.
    Log log;
    Backend backend(log);
    Handler handler(log);
    Service service(log);
    World world;
    world.SetBackend(&backend);
    world.AddInputHandler(handler);
    world.AddFrameService(service);
    auto& actor = world.CreateObject("Actor").AddComponent<Actor>();
    // The hooks write through this pointer, which is null until now, so it must be set before the
    // first frame.
    actor.log = &log;
    GameObject& doomed = world.CreateObject("Doomed");
    doomed.AddComponent<Doomed>().log = &log;
    actor.doomed = &doomed;
    // On another object: the actor's own invocations end when it is destroyed.
    world.CreateObject("Invoker").AddComponent<Component>().Invoke("Due", 0.0F, [&] { log.push_back("invoke"); });
    // Creating the task writes nothing yet; its word is expected after the service's.
    Task task(Step(log));

    world.Frame(0.1F);
    EXPECT_EQ(log, (Log { "poll", "input", "start", "update", "service", "task", "invoke", "animate", "render", "destroy" }));

    log.clear();
    world.RemoveFrameService(service);
    world.RemoveInputHandler(handler);
    // Start, the task's word, the invocation and the destruction happened once and do not return,
    // and the service and handler were removed.
    world.Frame(0.1F);
    EXPECT_EQ(log, (Log { "poll", "update", "animate", "render" }));
}

TEST(Frame, ServicesAddedDuringTheWalkJoinNextFrame)
{
    Log log;
    Service late(log);
    struct Adder : IFrameService {
        World* world = nullptr;
        IFrameService* other = nullptr;
        void AdvanceFrame() override { world->AddFrameService(*other); }
    } adder;
    World world;
    adder.world = &world;
    adder.other = &late;
    world.AddFrameService(adder);
    // The adder registers the late service in the middle of the walk, which must not reach it this
    // time. On the second frame it adds the same service again, and still one call is logged.
    world.Frame(0.1F);
    EXPECT_TRUE(log.empty());
    world.Frame(0.1F);
    EXPECT_EQ(log, (Log { "service" }));
    world.RemoveFrameService(late);
    world.RemoveFrameService(adder);
}

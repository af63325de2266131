/*
 * Runs AppLifecycleManager and FrameEventsManager in a headless engine world and checks what their
 * subscribers are told. Pauses, frames and a quit request go in through the world and the runner;
 * the manager turns them into events and dates its session by the engine's clock. The runner is
 * made before the managers, because they sit on objects of its world and are gone when it is.
 */
#include "common/lifecycle/AppLifecycleManager.h"
#include "common/lifecycle/FrameEventsManager.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/platform/Clock.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Base::DateTime;
using Korvanel::Common::Frame::Impl::FrameEventsManager;
using Korvanel::Common::Lifecycle::Impl::AppLifecycleManager;
using Korvanel::Common::Lifecycle::Impl::AppSession;

namespace {

// Notes each lifecycle event by name, with its sender.
struct Recorder {
    std::vector<std::string> events;
    std::vector<const void*> senders;

    void Watch(AppLifecycleManager& manager)
    {
        Add(manager.AppStarted(), "started");
        Add(manager.AppPaused(), "paused");
        Add(manager.AppResumed(), "resumed");
        Add(manager.AppQuit(), "quit");
    }
    // The handler holds this recorder by address, so the recorder must be alive whenever the event
    // is raised.
    void Add(Base::Event<>& event, std::string name)
    {
        (void)event.Subscribe([this, name](const void* sender, const Base::EventArgs&) {
            events.push_back(name);
            senders.push_back(sender);
        });
    }
};

} // namespace

TEST(AppLifecycleManager, TheEnginesHooksBecomeTheLifecycleInOrder)
{
    Engine::ManualClock clock(DateTime(2026, 6, 1, 9, 0, 0));
    Engine::HeadlessRunner runner;
    Engine::World& world = runner.GetWorld();
    AppLifecycleManager& manager = AppLifecycleManager::Make();
    EXPECT_EQ(&AppLifecycleManager::Make(), &manager);
    EXPECT_EQ(manager.Object().Name(), "AppLifecycleManager");
    Recorder recorder;
    recorder.Watch(manager);

    // Before its first frame the app has not started: nothing is told.
    world.SetApplicationPaused(true);
    world.SetApplicationPaused(false);
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_EQ(manager.Session().StartTime().Ticks(), DateTime::MinTicks);

    // The five seconds separate making the manager from its first frame. A start time taken too
    // early, in Make, would differ from the one read after the frame.
    clock.Advance(Base::TimeSpan(0, 0, 0, 5));
    runner.RunFrames(1);
    const DateTime started = Engine::Clock::UtcNow();
    EXPECT_EQ(manager.Session().StartTime(), started);

    clock.Advance(Base::TimeSpan(0, 0, 10, 0));
    world.SetApplicationPaused(true);
    EXPECT_EQ(manager.Session().StartTime(), started);
    // Pausing left the session as it was. Coming back two hours later begins a new one, so
    // StartTime moves to the moment of resuming.
    clock.Advance(Base::TimeSpan(0, 2, 0, 0));
    world.SetApplicationPaused(false);
    const DateTime resumed = Engine::Clock::UtcNow();
    EXPECT_EQ(manager.Session().StartTime(), resumed);
    EXPECT_EQ(dynamic_cast<const AppSession&>(manager.Session()).ToString(),
        "[AppSession: StartTime=" + resumed.ToIso8601() + "]");

    // The request alone is not checked; the frame after it gives the engine the chance to act on
    // it.
    world.RequestQuit();
    runner.RunFrames(1);
    EXPECT_EQ(recorder.events, (std::vector<std::string> { "started", "paused", "resumed", "quit" }));
    for (const void* sender : recorder.senders)
        EXPECT_EQ(sender, &manager);
}

TEST(AppLifecycleManager, OneManagerAndOneHubPerProcessWhileTheyLive)
{
    {
        // The inner block destroys this runner, and its world, before the second runner is made.
        Engine::HeadlessRunner runner;
        AppLifecycleManager& manager = AppLifecycleManager::Make();
        // A second manager stays silent, so every event comes once.
        Engine::Scene::CreateObject("Another").AddComponent<AppLifecycleManager>();
        Recorder recorder;
        recorder.Watch(manager);

        // The hub joins an object of its name when there is one.
        Engine::GameObject& named = Engine::Scene::CreateObject(FrameEventsManager::ObjectName);
        FrameEventsManager& hub = FrameEventsManager::Make();
        EXPECT_EQ(&hub.Object(), &named);
        EXPECT_EQ(&FrameEventsManager::Make(), &hub);
        // A second hub on the same object must stay silent too: three frames have to give 3
        // updates, not 6.
        named.AddComponent<FrameEventsManager>();
        int updates = 0;
        (void)hub.Updated().Subscribe([&](const void* sender, const Base::EventArgs&) {
            EXPECT_EQ(sender, &hub);
            ++updates;
        });

        runner.RunFrames(3);
        EXPECT_EQ(updates, 3);
        EXPECT_EQ(recorder.events, std::vector<std::string> { "started" });
    }
    // The world has gone with them: the next world gets new ones, without the old listeners.
    Engine::HeadlessRunner runner;
    AppLifecycleManager& manager = AppLifecycleManager::Make();
    // Comparing addresses would prove nothing here, since a new object may land where the old one
    // was. An empty listener list shows that the manager is a fresh one.
    EXPECT_EQ(manager.AppStarted().Count(), 0U);
    EXPECT_EQ(FrameEventsManager::Make().Updated().Count(), 0U);
    // The recorder and the update counter are out of scope by now, so a subscription that had
    // survived would touch dead objects in this frame.
    runner.RunFrames(1);
}

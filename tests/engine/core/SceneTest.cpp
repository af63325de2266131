/*
 * Exercises the object tree and the frame loop of a World directly, without a window or a runner.
 * Objects are created under a world's root, components get their Update from Frame, and lookups
 * then show what is still live. Destruction has two stages: an object counts as destroyed at once
 * but leaves its parent's child list only when a frame ends. The static facades Scene, Time and
 * Input read whichever world is current, so the order in which worlds are built, run and destroyed
 * matters.
 */
#include "base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

// Joins the names without a separator, so a whole child order can be compared as one string such
// as "cabd". Destroyed children that are still in the list are included.
std::string ChildNames(const GameObject& parent)
{
    std::string names;
    for (std::size_t i = 0; i < parent.ChildCount(); ++i)
        names += parent.Child(i).Name();
    return names;
}

struct Counter : Component {
    int updates = 0;
    void Update() override { ++updates; }
};

// Destroys its target during Update and checks what the rest of the frame sees.
struct Destroyer : Component {
    // Borrowed and null until a test sets it, so earlier frames pass without destroying anything.
    GameObject* target = nullptr;
    void Update() override
    {
        if (target == nullptr)
            return;
        GetWorld().Destroy(*target);
        // Cleared after use so that later frames don't touch an object that is gone by then.
        target = nullptr;
    }
};

} // namespace

TEST(Scene, ChildOrderOperations)
{
    struct Case {
        const char* name;
        void (*act)(GameObject& parent);
        const char* expected;
    };
    // Each case starts from a fresh "abcd". SetSiblingIndex takes the index the child has after
    // the move: for "forward", taking a out leaves "bcd", and putting it back at index 2 gives
    // "bcad". An index past the end, such as 99, means the last place.
    const Case cases[] = {
        { "first place", [](GameObject& p) { p.Child(2).SetAsFirstSibling(); }, "cabd" },
        { "last place", [](GameObject& p) { p.Child(0).SetAsLastSibling(); }, "bcda" },
        { "forward", [](GameObject& p) { p.Child(0).SetSiblingIndex(2); }, "bcad" },
        { "backward", [](GameObject& p) { p.Child(3).SetSiblingIndex(1); }, "adbc" },
        { "clamped", [](GameObject& p) { p.Child(1).SetSiblingIndex(99); }, "acdb" },
        { "a new child goes last", [](GameObject& p) { p.AddChild("e"); }, "abcde" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        GameObject& parent = world.CreateObject("p");
        for (const char* n : { "a", "b", "c", "d" })
            parent.AddChild(n);
        c.act(parent);
        EXPECT_EQ(ChildNames(parent), c.expected);
    }
    World world;
    GameObject& parent = world.CreateObject("p");
    parent.AddChild("a");
    GameObject& b = parent.AddChild("b");
    EXPECT_EQ(b.SiblingIndex(), 1);
}

TEST(Scene, DestroyedObjectStaysUntilTheFrameEndsButNoLongerActs)
{
    struct Probe : Component {
        GameObject* victim = nullptr;
        bool looked = false;
        bool stillInTree = false;
        // Starts as true, the failing value, so the test can't pass merely because the probe never
        // looked.
        bool foundByLookup = true;
        void Update() override
        {
            // Looks once, in the first frame where the victim is marked destroyed. The latch also
            // keeps later frames from following a pointer to an object that has left the tree.
            if (looked || !victim->IsDestroyed())
                return;
            looked = true;
            stillInTree = victim->Parent() != nullptr;
            foundByLookup = Scene::Find("Victim") != nullptr || Scene::FindObjectOfType<Counter>() != nullptr;
        }
    };
    // The creation order matters: the probe comes after the destroyer, so its Update sees the
    // victim in the same frame in which it was destroyed.
    World world;
    GameObject& victim = world.CreateObject("Victim");
    auto& counter = victim.AddComponent<Counter>();
    auto& destroyer = world.CreateObject("Destroyer").AddComponent<Destroyer>();
    auto& probe = world.CreateObject("Probe").AddComponent<Probe>();
    probe.victim = &victim;
    // The destroyer has no target yet, so this frame changes nothing in the tree and the probe
    // returns early because the victim is still live.
    world.Frame(0.1F);

    // Destroyed by a later component's Update, with an invocation due this frame.
    destroyer.target = &victim;
    int invoked = 0;
    // A delay of zero makes the call due in the very next frame, the one in which the victim is
    // destroyed, so the destruction has to cancel it.
    counter.Invoke("Later", 0.0F, [&invoked] { ++invoked; });
    world.Frame(0.1F);
    EXPECT_TRUE(probe.looked);
    EXPECT_TRUE(probe.stillInTree) << "the object stays until the frame ends";
    EXPECT_FALSE(probe.foundByLookup) << "but it is no longer live";
    EXPECT_EQ(invoked, 0) << "its invocation must not run";
    // Once the frame is over the victim has left the root, and the two others keep their order.
    EXPECT_EQ(ChildNames(world.Root()), "DestroyerProbe");
}

TEST(Scene, DestroyedObjectIsSeenAsGoneWithinTheFrame)
{
    World world;
    GameObject& victim = world.CreateObject("Victim");
    victim.AddComponent<Counter>();
    world.Frame(0.1F);
    // Destroyed between frames here, not from an Update: the flag and the lookups change
    // immediately, while the child count drops from 1 to 0 only after the next Frame.
    world.Destroy(victim);
    EXPECT_EQ(world.Root().ChildCount(), 1U);
    EXPECT_TRUE(victim.IsDestroyed());
    EXPECT_EQ(world.Find("Victim"), nullptr);
    EXPECT_EQ(world.FindObjectOfType<Counter>(), nullptr);
    world.Frame(0.1F);
    EXPECT_EQ(world.Root().ChildCount(), 0U);
}

TEST(Scene, FindSkipsInactiveObjectsAndFindsANewScreensOwnPresenter)
{
    struct Presenter : Component { };
    World world;
    GameObject& hidden = world.CreateObject("Hidden");
    hidden.AddComponent<Presenter>();
    // Being inactive hides an object from lookups by name and by component type alike, though it
    // stays in the tree.
    hidden.SetActive(false);
    EXPECT_EQ(world.Find("Hidden"), nullptr);
    EXPECT_EQ(world.FindObjectOfType<Presenter>(), nullptr);

    // Playing again: the old screen is destroyed (at the end of the frame) and the new one
    // made at once; a lookup made by the new one must find its own presenter.
    Template screen = [](GameObject& root) {
        root.SetName("Screen");
        root.AddChild("Presenter").AddComponent<Presenter>();
    };
    GameObject& old = world.Instantiate(screen, world.Root());
    Presenter* oldPresenter = world.FindObjectOfType<Presenter>();
    ASSERT_NE(oldPresenter, nullptr);
    world.Destroy(old);
    GameObject& fresh = world.Instantiate(screen, world.Root());
    // Both screens are in the tree at this point, and the old one comes first. The lookup has to
    // pass over the destroyed screen to reach the presenter of the new one.
    EXPECT_EQ(world.FindObjectOfType<Presenter>(), fresh.FindChild("Presenter")->GetComponent<Presenter>());
    EXPECT_EQ(world.FindObjectsOfType<Presenter>().size(), 1U);
    EXPECT_EQ(world.Find("Screen"), &fresh);
}

TEST(Scene, FindChildByNameOrPath)
{
    World world;
    GameObject& a = world.CreateObject("A");
    GameObject& b = a.AddChild("B");
    GameObject& c = b.AddChild("C");
    c.SetActive(false);
    // FindChild accepts a path or a bare name; the bare "C" is found two levels down. Unlike the
    // world's Find, it also returns inactive objects.
    EXPECT_EQ(a.FindChild("B/C"), &c);
    EXPECT_EQ(a.FindChild("C"), &c);
    EXPECT_EQ(a.FindChild("B/X"), nullptr);
    EXPECT_EQ(world.Find("C"), nullptr) << "world lookups see active objects only";
}

TEST(Scene, FacadesReadTheCurrentWorld)
{
    // With no world alive there is nothing for the facade to read, so it throws and doesn't return
    // a default.
    EXPECT_THROW(Time::DeltaTime(), Base::InvalidOperationException);
    {
        World first;
        first.Frame(0.25F);
        {
            World second;
            second.Frame(0.25F);
            // The world built last is the current one, so the facades read second, which has run
            // one frame.
            EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.25F);
            EXPECT_EQ(Time::FrameCount(), 1);
            // Running first makes it current for the duration of the call, then second is current
            // again. That is why the scaled time below is 0.25 and not the 0.5 that first has
            // reached.
            first.Frame(0.25F);
            // Frame makes its world current only while it runs.
            EXPECT_DOUBLE_EQ(Time::ScaledTime(), 0.25);
        }
        // Destroying second makes first current again, with its two frames of 0.25.
        EXPECT_DOUBLE_EQ(Time::ScaledTime(), 0.5);
        EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    }
    EXPECT_EQ(World::CurrentOrNull(), nullptr);
}

TEST(Scene, TimeScaleAndTheLongStallLimit)
{
    World world;
    world.Timing().SetTimeScale(0.5F);
    // 0.2 seconds at half speed give a scaled delta of 0.1, while the unscaled delta keeps the
    // full 0.2.
    world.Frame(0.2F);
    EXPECT_FLOAT_EQ(world.Timing().DeltaTime(), 0.1F);
    EXPECT_FLOAT_EQ(world.Timing().UnscaledDeltaTime(), 0.2F);
    world.Timing().SetTimeScale(1.0F);
    // A five-second stall is cut to MaximumDeltaTime for game time, so one slow frame can't make
    // the game jump. Real time is neither scaled nor cut: 0.2 + 5.0 = 5.2.
    world.Frame(5.0F);
    EXPECT_FLOAT_EQ(world.Timing().DeltaTime(), TimeState::MaximumDeltaTime);
    EXPECT_NEAR(world.Timing().RealTimeSinceStartup(), 5.2, 1e-6);
}

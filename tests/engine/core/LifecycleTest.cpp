/*
 * Pins down when a component's hooks run as objects are instantiated, shown, hidden, paused and
 * destroyed. Components write their hooks to a log owned by the test, which is compared in full,
 * so both order and absence count. A table covers the single steps, and the later tests cover
 * changes made from inside hooks, frames or templates. Two rules recur: hooks in a new subtree
 * wait until its template has finished, and a queued destruction disables at the call but destroys
 * when the frame ends.
 */
#include "base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Writes "<object>.<tag>:<hook>" for every hook it gets.
class HookLog : public Component {
public:
    // Keeps a pointer to the lines, which must outlive the component: tearing down a world still
    // runs hooks that write to them.
    HookLog(std::vector<std::string>& lines, std::string name)
        : log(&lines)
        , tag(std::move(name))
    {
    }

protected:
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void Update() override { Write("Update"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Write(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationQuit() override { Write("Quit"); }

private:
    // The object's name is read when the hook runs, so a template's SetName shows up in the log.
    void Write(const std::string& hook) { log->push_back(Object().Name() + "." + tag + ":" + hook); }

    std::vector<std::string>* log;
    std::string tag;
};

// A, with components a1 and a2, over its child B with b1.
struct Fixture {
    std::vector<std::string> log;
    bool childActive = true;
    bool a2Enabled = true;

    Template Build()
    {
        // The template captures the fixture itself and reads its flags when it runs, so the
        // fixture must still exist then and the flags must be set before instantiation.
        return [this](GameObject& root) {
            root.SetName("A");
            root.AddComponent<HookLog>(log, "a1");
            // Disabled while the template still builds, so the component has had no OnEnable that
            // would need undoing.
            root.AddComponent<HookLog>(log, "a2").SetEnabled(a2Enabled);
            GameObject& child = root.AddChild("B");
            child.AddComponent<HookLog>(log, "b1");
            child.SetActive(childActive);
            // Nothing may run while the template builds.
            EXPECT_TRUE(log.empty());
        };
    }
};

struct HookCase {
    const char* name;
    // May be null, which keeps the fixture's defaults. With a null act, the expected lines are
    // those of the instantiation itself.
    std::function<void(Fixture&)> prepare;
    // Runs after the instance exists; the log is cleared before.
    std::function<void(World&, GameObject&)> act;
    std::vector<std::string> expected;
};

const std::vector<HookCase>& HookCases()
{
    static const std::vector<HookCase> cases = {
        { "instantiate: creation then enable, parent first, components in order", nullptr, nullptr,
            { "A.a1:Awake", "A.a1:OnEnable", "A.a2:Awake", "A.a2:OnEnable", "B.b1:Awake", "B.b1:OnEnable" } },
        { "an inactive child wakes when it is first shown", [](Fixture& f) { f.childActive = false; },
            [](World&, GameObject& a) { a.FindChild("B")->SetActive(true); }, { "B.b1:Awake", "B.b1:OnEnable" } },
        { "a disabled component is created but not enabled, and neither starts nor updates",
            [](Fixture& f) { f.a2Enabled = false; }, [](World& w, GameObject&) { w.Frame(0.1F); },
            { "A.a1:Start", "B.b1:Start", "A.a1:Update", "B.b1:Update" } },
        { "first frame before every frame, once", nullptr,
            [](World& w, GameObject&) {
                w.Frame(0.1F);
                // The second frame repeats the updates but not the starts.
                w.Frame(0.1F);
            },
            { "A.a1:Start", "A.a2:Start", "B.b1:Start", "A.a1:Update", "A.a2:Update", "B.b1:Update", "A.a1:Update",
                "A.a2:Update", "B.b1:Update" } },
        { "hiding disables the subtree, showing enables it again without a second creation", nullptr,
            [](World&, GameObject& a) {
                a.SetActive(false);
                a.SetActive(true);
            },
            { "A.a1:OnDisable", "A.a2:OnDisable", "B.b1:OnDisable", "A.a1:OnEnable", "A.a2:OnEnable", "B.b1:OnEnable" } },
        { "destroy: every disable hook at the call, every destroy hook when the frame ends", nullptr,
            [](World& w, GameObject& a) {
                // The three disable lines come from this call. The frame then adds no Start or
                // Update, because the object is already inactive, and ends with the destroy lines.
                w.Destroy(a);
                w.Frame(0.1F);
            },
            { "A.a1:OnDisable", "A.a2:OnDisable", "B.b1:OnDisable", "A.a1:OnDestroy", "A.a2:OnDestroy",
                "B.b1:OnDestroy" } },
        { "destroy at once", nullptr, [](World& w, GameObject& a) { w.DestroyImmediate(a); },
            { "A.a1:OnDisable", "A.a2:OnDisable", "B.b1:OnDisable", "A.a1:OnDestroy", "A.a2:OnDestroy",
                "B.b1:OnDestroy" } },
        { "a component never created is not destroyed", [](Fixture& f) { f.childActive = false; },
            [](World& w, GameObject& a) { w.DestroyImmediate(a); },
            { "A.a1:OnDisable", "A.a2:OnDisable", "A.a1:OnDestroy", "A.a2:OnDestroy" } },
        { "enabling a component later starts it on the next frame", [](Fixture& f) { f.a2Enabled = false; },
            [](World& w, GameObject& a) {
                w.Frame(0.1F);
                // Index 1 is a2, the second component added. OnEnable runs inside this call, while
                // Start waits for the next frame and comes before that frame's first Update.
                a.ComponentAt(1).SetEnabled(true);
                w.Frame(0.1F);
            },
            { "A.a1:Start", "B.b1:Start", "A.a1:Update", "B.b1:Update", "A.a2:OnEnable", "A.a2:Start", "A.a1:Update",
                "A.a2:Update", "B.b1:Update" } },
        { "pause, resume and quit reach active components; quit once, at the end of the frame",
            [](Fixture& f) { f.childActive = false; },
            [](World& w, GameObject&) {
                // No frame has run yet, so pause and resume reach components that have not
                // started. The hidden child b1 gets neither.
                w.SetApplicationPaused(true);
                w.SetApplicationPaused(false);
                w.RequestQuit();
                w.RequestQuit();
                // A request is only noted: the hooks run at the end of the next frame, after its
                // updates, and the two requests give one Quit per component.
                EXPECT_FALSE(w.HasQuit());
                w.Frame(0.1F);
                // Frames still update after the quit, but the quit hooks do not run again.
                w.Frame(0.1F);
            },
            { "A.a1:Pause(true)", "A.a2:Pause(true)", "A.a1:Pause(false)", "A.a2:Pause(false)", "A.a1:Start",
                "A.a2:Start", "A.a1:Update", "A.a2:Update", "A.a1:Quit", "A.a2:Quit", "A.a1:Update", "A.a2:Update" } },
    };
    return cases;
}

} // namespace

TEST(Lifecycle, HooksRunInTheEnginesOrder)
{
    for (const HookCase& c : HookCases()) {
        SCOPED_TRACE(c.name);
        // Declared before the world so that its log is still there for the hooks of the world's
        // teardown.
        Fixture fixture;
        if (c.prepare)
            c.prepare(fixture);
        World world;
        GameObject& a = world.Instantiate(fixture.Build(), world.Root());
        if (c.act) {
            // Drops the lines from the instantiation, so that the expected list holds what the act
            // causes.
            fixture.log.clear();
            c.act(world, a);
        }
        EXPECT_EQ(fixture.log, c.expected);
    }
}

TEST(Lifecycle, ComponentAddedToALiveObjectIsCreatedAtOnce)
{
    std::vector<std::string> log;
    World world;
    GameObject& object = world.CreateObject("X");
    // The object is already live, so both hooks run inside this call, unlike in a template, where
    // they wait for the end of the build.
    object.AddComponent<HookLog>(log, "x");
    EXPECT_EQ(log, (std::vector<std::string> { "X.x:Awake", "X.x:OnEnable" }));
}

TEST(Lifecycle, WorldTeardownDestroysTheScene)
{
    // Outside the inner scope, because the lines under test are written while the world is being
    // destroyed.
    std::vector<std::string> log;
    {
        World world;
        world.CreateObject("X").AddComponent<HookLog>(log, "x");
        log.clear();
    }
    EXPECT_EQ(log, (std::vector<std::string> { "X.x:OnDisable", "X.x:OnDestroy" }));
}

namespace {

// Makes an object with a HookLog during its Update; the new one must wait a frame.
class Spawner : public Component {
public:
    explicit Spawner(std::vector<std::string>& lines)
        : log(&lines)
    {
    }
    bool spawn = true;

protected:
    void Update() override
    {
        if (!spawn)
            return;
        // Cleared first, so that exactly one child is made however many frames follow.
        spawn = false;
        // Awake and OnEnable run here, in the middle of the update; Start and Update are left to
        // the next frame.
        Object().AddChild("New").AddComponent<HookLog>(*log, "n");
    }

private:
    std::vector<std::string>* log;
};

} // namespace

TEST(Lifecycle, ObjectsMadeDuringAFrameStartOnTheNext)
{
    std::vector<std::string> log;
    World world;
    world.CreateObject("S").AddComponent<Spawner>(log);
    world.Frame(0.1F);
    EXPECT_EQ(log, (std::vector<std::string> { "New.n:Awake", "New.n:OnEnable" }));
    log.clear();
    world.Frame(0.1F);
    EXPECT_EQ(log, (std::vector<std::string> { "New.n:Start", "New.n:Update" }));
}

TEST(Lifecycle, DestroyImmediateIsRefusedWhileHooksWalkTheTree)
{
    // Tries to destroy another object at once from within OnDisable, while the engine is still
    // walking the tree. The world answers with an exception, and the hook catches it so that the
    // walk can go on.
    struct Reckless : Component {
        GameObject* victim = nullptr;
        // Points to a flag in the test, because in two of the cases this component is gone before
        // the result is read.
        bool* refused = nullptr;
        void OnDisable() override
        {
            try {
                GetWorld().DestroyImmediate(*victim);
            } catch (const Base::InvalidOperationException&) {
                *refused = true;
            }
        }
    };
    struct Case {
        const char* name;
        void (*disable)(World&, GameObject&);
    };
    const Case cases[] = {
        { "hidden", [](World&, GameObject& o) { o.SetActive(false); } },
        { "destroyed", [](World& w, GameObject& o) { w.Destroy(o); } },
        { "destroyed at once", [](World& w, GameObject& o) { w.DestroyImmediate(o); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        GameObject& victim = world.CreateObject("Victim");
        GameObject& parent = world.CreateObject("Parent");
        auto& reckless = parent.AddComponent<Reckless>();
        reckless.victim = &victim;
        bool refused = false;
        reckless.refused = &refused;
        c.disable(world, parent);
        // Lets queued destruction run its course, so finding the victim afterwards shows that the
        // refused call did not merely put it off.
        world.Frame(0.1F);
        EXPECT_TRUE(refused);
        EXPECT_EQ(world.Find("Victim"), &victim);
    }
}

namespace {

struct Presenter : Component { };

// A screen root whose creation and enable hooks look up the presenter its template put on
// a child, the way screens find their presenters.
struct Screen : Component {
    Presenter* foundByScene = nullptr;
    Presenter* foundInChildren = nullptr;
    bool enabledFound = false;
    // Stores what it finds instead of checking it here, since the presenter to compare with is
    // known only to the test.
    void Awake() override
    {
        foundByScene = Scene::FindObjectOfType<Presenter>();
        foundInChildren = Object().GetComponentInChildren<Presenter>();
    }
    void OnEnable() override { enabledFound = Scene::FindObjectOfType<Presenter>() != nullptr; }
};

void BuildScreen(GameObject& root)
{
    root.SetName("Screen");
    // Added before the presenter exists. The lookups in its hooks succeed only because those hooks
    // wait until the whole template has run.
    root.AddComponent<Screen>();
    root.AddChild("Panel").AddChild("Presenter").AddComponent<Presenter>();
}

// Instantiates the screen from its own creation hook.
struct Loader : Component {
    GameObject* made = nullptr;
    // Runs inside AddComponent, since the loader's object is live, so the pointer is already set
    // when AddComponent returns.
    void Awake() override { made = &GetWorld().Instantiate(BuildScreen, Object()); }
};

} // namespace

TEST(Lifecycle, CreationHooksSeeTheWholeNewSubtree)
{
    struct Case {
        const char* name;
        GameObject& (*make)(World&);
    };
    const Case cases[] = {
        { "instantiated by the caller", [](World& w) -> GameObject& { return w.Instantiate(BuildScreen, w.Root()); } },
        { "instantiated inside another template",
            [](World& w) -> GameObject& {
                // The inner Instantiate returns while the outer template is still building, so the
                // screen's hooks must also cope with a parent that is not finished.
                GameObject& outer = w.Instantiate(
                    [](GameObject& root) {
                        root.SetName("Outer");
                        Scene::Instantiate(BuildScreen, root);
                    },
                    w.Root());
                return *outer.FindChild("Screen");
            } },
        { "instantiated from a creation hook",
            [](World& w) -> GameObject& { return *w.CreateObject("Loader").AddComponent<Loader>().made; } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        GameObject& screen = c.make(world);
        // The presenter sits two levels down, under the panel, so FindChild has to search below
        // the direct children.
        const Presenter* own = screen.FindChild("Presenter")->GetComponent<Presenter>();
        const Screen& hooks = *screen.GetComponent<Screen>();
        EXPECT_EQ(hooks.foundByScene, own);
        EXPECT_EQ(hooks.foundInChildren, own);
        EXPECT_TRUE(hooks.enabledFound);
    }
}

namespace {

// One slot that a live screen holds: a screen that registers while another still holds
// it (the old one not yet unregistered) is a conflict.
struct Slot {
    const Component* holder = nullptr;
    std::vector<std::string> log;
};

struct SlotUser : Component {
    Slot* slot = nullptr;
    // Looks at the holder before replacing it, so a screen that has not yet let go shows up as a
    // conflict in the log.
    void OnEnable() override
    {
        slot->log.push_back(Object().Name() + (slot->holder == nullptr ? ":register" : ":conflict"));
        slot->holder = this;
    }
    void OnDisable() override
    {
        slot->log.push_back(Object().Name() + ":unregister");
        // Clears the slot only if this component still holds it; otherwise a late unregister would
        // throw out the newer holder.
        if (slot->holder == this)
            slot->holder = nullptr;
    }
    void OnDestroy() override { slot->log.push_back(Object().Name() + ":destroy"); }
};

Template SlotScreen(Slot& slot, const char* name)
{
    // Captures the slot by reference and the name as a bare pointer, so both must last until the
    // template has run; the callers pass string literals.
    return [&slot, name](GameObject& root) {
        root.SetName(name);
        // The slot is assigned after AddComponent returns. That works because OnEnable waits for
        // the template to finish; on a live object it would run first and meet a null slot.
        root.AddChild(std::string(name) + "Presenter").AddComponent<SlotUser>().slot = &slot;
    };
}

} // namespace

TEST(Lifecycle, DestroyDisablesAtTheCallAndDestroysAtTheFrameEnd)
{
    Slot slot;
    World world;
    GameObject& old = world.Instantiate(SlotScreen(slot, "Old"), world.Root());
    world.Frame(0.1F);
    // Removes the old screen's own register line, leaving the log to the replacement.
    slot.log.clear();

    // One call replaces the screen: the old one lets go before the new one takes over.
    world.Destroy(old);
    // No frame runs between the two calls, so the slot must already be free here. If Destroy put
    // off its disable hooks, this would log a conflict.
    world.Instantiate(SlotScreen(slot, "New"), world.Root());
    EXPECT_EQ(slot.log, (std::vector<std::string> { "OldPresenter:unregister", "NewPresenter:register" }));
    EXPECT_EQ(world.Root().ChildCount(), 2U) << "the old screen stays until the frame ends";
    EXPECT_FALSE(old.ActiveInHierarchy());

    // Hiding and showing it again does not bring a destroyed object back.
    old.SetActive(false);
    old.SetActive(true);
    // The log gains just the destroy line: a second register or unregister would mean that the
    // hide and show had reached the dead object.
    world.Frame(0.1F);
    EXPECT_EQ(slot.log,
        (std::vector<std::string> { "OldPresenter:unregister", "NewPresenter:register", "OldPresenter:destroy" }));
    EXPECT_EQ(world.Root().ChildCount(), 1U);
}

TEST(Lifecycle, AnObjectDestroyedWhileItsTemplateBuildsLeavesAtTheFrameEnd)
{
    std::vector<std::string> log;
    World world;
    GameObject& screen = world.Instantiate(
        [&log](GameObject& root) {
            root.SetName("Screen");
            GameObject& doomed = root.AddChild("Doomed");
            doomed.AddComponent<HookLog>(log, "d");
            // The component has not woken at this point, so there is nothing to disable, and the
            // object is only marked as destroyed.
            Scene::Destroy(doomed);
        },
        world.Root());
    EXPECT_TRUE(log.empty()) << "it never wakes";
    // Stops the test if the child is missing, because the next line indexes it. The marked object
    // stays attached until the frame ends, as with any queued destruction.
    ASSERT_EQ(screen.ChildCount(), 1U);
    EXPECT_TRUE(screen.Child(0).IsDestroyed());
    world.Frame(0.1F);
    EXPECT_EQ(screen.ChildCount(), 0U);
}

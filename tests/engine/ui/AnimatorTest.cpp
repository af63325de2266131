/*
 * Plays animator states on a small panel and checks the tweened values, the end events and the
 * handling of triggers. SetTrigger merely marks a trigger; the next world frame takes the
 * transition and already advances the new state by that frame's time. Frames are 0.25 s long, so
 * each expected value is the elapsed share of a tween's duration. Panel settles its default state
 * and clears the recorder first, so tests begin with no events.
 */
#include "engine/core/CapturingLogSink.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "support/EventRecorder.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// A notice panel: Hidden (default) -> Shown on "Show", Hidden on "Hide"; and a tile's
// looping "Hinted" with "Unanimated" to leave it.
struct Panel {
    // Declared before `world` and so destroyed after it: the recorder outlives the states that
    // report to it.
    Support::EventRecorder events;
    World world;
    GameObject* object = nullptr;
    Animator* animator = nullptr;

    Panel()
    {
        object = &world.CreateObject("Panel");
        animator = &object->AddComponent<Animator>();
        animator->AddState("Hidden").AddTween(Tween::Alpha(1.0F, 0.0F, 0.5F));
        animator->AddState("Shown").AddTween(Tween::Alpha(0.0F, 1.0F, 0.5F)).AddTween(Tween::Scale({ 0.5F, 0.5F }, Vector2::One(), 0.25F));
        animator->AddState("Hinted", true).AddTween(Tween::Rotation(0.0F, 10.0F, 1.0F));
        animator->AddState("Unanimated").AddTween(Tween::Rotation(0.0F, 0.0F, 0.0F));
        animator->AddTransition("", "Show", "Shown");
        animator->AddTransition("", "Hide", "Hidden");
        animator->AddTransition("", "Hinted", "Hinted");
        animator->AddTransition("", "Unanimated", "Unanimated");
        events.Listen(animator->FindState("Shown")->OnEnd(), "Shown");
        events.Listen(animator->FindState("Hidden")->OnEnd(), "Hidden");
        // Two frames of 0.25 s finish the 0.5 s fade of "Hidden", the first state added and the
        // one that starts by itself. Its end event is then cleared, or it would show up in each
        // test's list.
        world.Frame(0.25F);
        world.Frame(0.25F);
        events.Clear();
    }

    void Run(int frames)
    {
        for (int i = 0; i < frames; ++i)
            world.Frame(0.25F);
    }
    // Panel adds no CanvasGroup itself, so this relies on the alpha tween having provided one
    // during the constructor's frames.
    float Alpha() const { return object->GetComponent<CanvasGroup>()->Alpha(); }
};

} // namespace

TEST(Animator, TriggerPlaysAStateWhoseEndEventFiresOnce)
{
    Panel p;
    EXPECT_EQ(p.animator->CurrentStateName(), "Hidden");
    EXPECT_FLOAT_EQ(p.Alpha(), 0.0F);
    p.animator->ResetTrigger("Hide");
    p.animator->SetTrigger("Show");
    p.Run(1);
    EXPECT_EQ(p.animator->CurrentStateName(), "Shown");
    EXPECT_FALSE(p.animator->IsTriggerSet("Show")) << "a transition consumes its trigger";
    // One frame is half of the 0.5 s fade but the whole of the 0.25 s scale. The state ends with
    // its longest tween, so no event has come yet.
    EXPECT_FLOAT_EQ(p.Alpha(), 0.5F);
    EXPECT_FLOAT_EQ(p.object->Transform().LocalScale().x, 1.0F);
    EXPECT_TRUE(p.events.Entries().empty());
    p.Run(1);
    EXPECT_EQ(p.events.Entries(), (std::vector<std::string> { "Shown" }));
    p.Run(3);
    EXPECT_EQ(p.events.Entries(), (std::vector<std::string> { "Shown" }));
    EXPECT_FLOAT_EQ(p.Alpha(), 1.0F);

    p.animator->SetTrigger("Hide");
    p.Run(2);
    EXPECT_EQ(p.events.Entries(), (std::vector<std::string> { "Shown", "Hidden" }));
}

TEST(Animator, ClearedTriggerDoesNothingAndStaysSetUntilUsed)
{
    Panel p;
    p.animator->SetTrigger("Show");
    // Both calls come between frames, so the animator never sees the trigger set.
    p.animator->ResetTrigger("Show");
    p.Run(3);
    EXPECT_EQ(p.animator->CurrentStateName(), "Hidden");
    // Set while disabled, it waits for the animator to run again.
    p.animator->SetEnabled(false);
    p.animator->SetTrigger("Show");
    p.Run(3);
    EXPECT_TRUE(p.animator->IsTriggerSet("Show"));
    EXPECT_TRUE(p.events.Entries().empty());
    p.animator->SetEnabled(true);
    p.Run(2);
    EXPECT_EQ(p.events.Entries(), (std::vector<std::string> { "Shown" }));
}

TEST(Animator, LoopingStateRepeatsWithoutAnEndUntilLeft)
{
    Panel p;
    p.animator->SetTrigger("Hinted");
    p.Run(3); // 0.75 s into a 1 s loop
    // 0.75 of the way from 0 to 10 degrees is 7.5. At 1.25 s the loop is 0.25 into its second
    // round, which gives 2.5.
    EXPECT_FLOAT_EQ(p.object->Transform().Rotation(), 7.5F);
    p.Run(2); // 1.25 s: wrapped
    EXPECT_FLOAT_EQ(p.object->Transform().Rotation(), 2.5F);
    EXPECT_FALSE(p.animator->IsStateFinished());
    p.animator->SetTrigger("Unanimated");
    p.Run(1);
    EXPECT_EQ(p.animator->CurrentStateName(), "Unanimated");
    // The zero-length tween writes its end value in the same frame, and that is what takes the
    // tile back from its tilted angle.
    EXPECT_FLOAT_EQ(p.object->Transform().Rotation(), 0.0F);
}

TEST(Animator, UnknownTriggerIsReported)
{
    CapturingLogSink log;
    Panel p;
    p.animator->SetTrigger("Spin");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Spin"));
}

TEST(Animator, EndHandlerMayDestroyTheObject)
{
    Panel p;
    (void)p.animator->FindState("Shown")->OnEnd().Subscribe([&] { p.world.DestroyImmediate(*p.object); });
    p.animator->SetTrigger("Show");
    // The second frame ends "Shown" and destroys the panel from inside the event; the third shows
    // that the world carries on. From then on `object` and `animator` point to nothing, so the
    // checks use the world and the recorder.
    p.Run(3);
    EXPECT_EQ(p.world.Root().ChildCount(), 0U);
    EXPECT_EQ(p.events.Entries(), (std::vector<std::string> { "Shown" }));
}

TEST(Animator, ToTweensStartFromWhereTheObjectStands)
{
    World world;
    GameObject& notice = world.CreateObject("Notice");
    auto& animator = notice.AddComponent<Animator>();
    animator.AddState("Hidden").AddTween(Tween::Alpha(0.0F, 0.0F, 0.0F));
    animator.AddState("Shown").AddTween(Tween::AlphaTo(1.0F, 1.0F)).AddTween(Tween::PositionTo({ 0.0F, 100.0F }, 1.0F));
    animator.AddState("Leaving").AddTween(Tween::AlphaTo(0.0F, 1.0F));
    animator.AddTransition("", "Show", "Shown");
    animator.AddTransition("", "Hide", "Leaving");
    notice.Transform().SetAnchoredPosition({ 0.0F, 40.0F });
    world.Frame(0.25F);
    animator.SetTrigger("Show");
    world.Frame(0.25F);
    world.Frame(0.25F);
    // Half of one second has passed: alpha goes from 0 to 0.5, and y from 40 towards 100 reaches
    // 40 + 60 / 2 = 70.
    EXPECT_FLOAT_EQ(notice.GetComponent<CanvasGroup>()->Alpha(), 0.5F);
    EXPECT_FLOAT_EQ(notice.Transform().AnchoredPosition().y, 70.0F);
    // Hidden half-way: it fades out from one half, not from fully shown.
    animator.SetTrigger("Hide");
    world.Frame(0.25F);
    world.Frame(0.25F);
    // Half-way from 0.5 to 0 is 0.25; starting from full alpha would give 0.5. "Leaving" has no
    // position tween, so y stays where the interrupted move left it.
    EXPECT_FLOAT_EQ(notice.GetComponent<CanvasGroup>()->Alpha(), 0.25F);
    EXPECT_FLOAT_EQ(notice.Transform().AnchoredPosition().y, 70.0F);
}

TEST(Animator, ATriggerSetAfterItsTurnKeepsTheWorldAwake)
{
    Panel p;
    // Created after the panel, so its animator takes its turn later in the same frame. The test
    // depends on this order.
    auto& other = p.world.CreateObject("Other").AddComponent<Animator>();
    other.AddState("Idle").AddTween(Tween::Scale(Vector2::One(), Vector2::One(), 0.0F));
    other.AddState("Pop").AddTween(Tween::ScaleTo({ 2.0F, 2.0F }, 0.25F));
    other.AddTransition("", "Pop", "Pop");
    (void)other.FindState("Pop")->OnEnd().Subscribe([&] { p.animator->SetTrigger("Show"); });
    p.Run(1);
    other.SetTrigger("Pop");
    // "Pop" lasts exactly this one frame, so its end handler sets "Show" after the panel has had
    // its turn. The trigger has to wait, and the world must ask for another frame to use it.
    p.Run(1);
    EXPECT_TRUE(p.world.NeedsNextFrame()) << "the panel, earlier in the frame, shows next";
    p.Run(2);
    EXPECT_EQ(p.animator->CurrentStateName(), "Shown");
}

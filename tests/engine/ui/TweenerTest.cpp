/*
 * Drives tweens frame by frame in a small world and checks the values, the Finished events and the
 * routines that wait for the end. A tile supplies the world, the tweened object and a recorder
 * subscribed before any test adds its own handler. Tests ask for a tween, run a fixed number of
 * frames and then look, so the expectations depend on the frame length as well as on the duration.
 * Later tests cover destruction in mid-tween, the world going idle and allocation.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tasks/WaitUntil.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Tweener.h"
#include "support/CountingAllocator.h"
#include "support/EventRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

std::string PropertyName(const TweenFinishedEventArgs& args)
{
    // There is no default case, so a compiler can warn when a new enumerator is not handled; the
    // "?" below is left for values outside the enumeration.
    switch (args.Property) {
    case AnimatedProperty::Position:
        return "Position";
    case AnimatedProperty::Scale:
        return "Scale";
    case AnimatedProperty::Rotation:
        return "Rotation";
    case AnimatedProperty::Alpha:
        return "Alpha";
    }
    return "?";
}

// A tile with a tweener, its Finished events recorded.
struct Tile {
    // Declared before the world so that it is destroyed after it: the recorder outlives the
    // tweener it listens to.
    Support::EventRecorder events;
    World world;
    GameObject* object = nullptr;
    Tweener* tweener = nullptr;

    Tile()
    {
        object = &world.CreateObject("Tile");
        tweener = &object->AddComponent<Tweener>();
        events.Listen<TweenFinishedEventArgs>(tweener->Finished(), "Finished", PropertyName);
        // One frame passes before any test asks for a tween, so the counts in the tests start from
        // a world that has already run.
        world.Frame(0.1F);
    }

    // The default step of 0.25 is exact in binary, so two frames make exactly 0.5 s and four
    // exactly 1 s. That lets tests compare values at those times without a tolerance.
    void Run(int frames, float dt = 0.25F)
    {
        for (int i = 0; i < frames; ++i)
            world.Frame(dt);
    }
    Vector2 Position() const { return object->Transform().AnchoredPosition(); }
};

// Waits on a tweener from another object, as a presenter would.
struct Waiter : Component {
    // Counts the waits that have come back, from either routine; a routine that is destroyed while
    // waiting adds nothing.
    int resumed = 0;

    Routine AwaitTweener(Tweener& tweener)
    {
        co_await tweener.WaitForFinish();
        ++resumed;
    }
    Routine AwaitPosition(Tweener& tweener)
    {
        co_await tweener.WaitForFinish(AnimatedProperty::Position);
        ++resumed;
    }
};

} // namespace

TEST(Tweener, ReachesItsTargetInTheGivenTimeWithEachEasing)
{
    struct Case {
        AnimatedProperty property;
        Easing easing;
        float middle; // the eased fraction at half the time
    };
    const Case cases[] = {
        { AnimatedProperty::Position, Easing::Linear, 0.5F },
        { AnimatedProperty::Scale, Easing::EaseIn, 0.25F },
        { AnimatedProperty::Rotation, Easing::EaseOut, 0.75F },
        { AnimatedProperty::Alpha, Easing::EaseInOut, 0.5F },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.property));
        Tile tile;
        const Vector2 from { 2.0F, 0.0F };
        // Rotation and alpha are single numbers carried in x, so their y stays 0 at both ends and
        // the checks on y hold for them too.
        const Vector2 to = c.property == AnimatedProperty::Position || c.property == AnimatedProperty::Scale
            ? Vector2 { 6.0F, -2.0F }
            : Vector2 { 0.2F, 0.0F };
        TweenTarget target(*tile.object);
        target.SetValue(c.property, from);
        switch (c.property) {
        case AnimatedProperty::Position:
            tile.tweener->MoveTo(to, 1.0F, c.easing);
            break;
        case AnimatedProperty::Scale:
            tile.tweener->ScaleTo(to, 1.0F, c.easing);
            break;
        case AnimatedProperty::Rotation:
            tile.tweener->RotateTo(to.x, 1.0F, c.easing);
            break;
        case AnimatedProperty::Alpha:
            tile.tweener->FadeTo(to.x, 1.0F, c.easing);
            break;
        }
        EXPECT_EQ(target.Value(c.property), from) << "nothing moves before a frame";
        tile.Run(2);
        // Scale with EaseIn, for example, is a quarter of the way at half time: from (2, 0)
        // towards (6, -2) that is (3, -0.5).
        const Vector2 middle = Vector2::Lerp(from, to, c.middle);
        EXPECT_NEAR(target.Value(c.property).x, middle.x, 1e-5F);
        EXPECT_NEAR(target.Value(c.property).y, middle.y, 1e-5F);
        EXPECT_TRUE(tile.events.Entries().empty());
        tile.Run(2);
        // Compared without a tolerance, unlike the middle: the last frame has to leave the target
        // itself, not an interpolated value close to it.
        EXPECT_EQ(target.Value(c.property), to) << "exactly the target at the end";
        EXPECT_FALSE(tile.tweener->IsTweening());
        EXPECT_EQ(tile.events.Entries().size(), 1U);
    }
}

TEST(Tweener, FrameStepsThatAddUpToTheDurationEndIt)
{
    Tile tile;
    tile.tweener->MoveTo({ 60.0F, 0.0F }, 1.0F);
    // 1/60 has no exact float, so sixty of them may add up to slightly less than 1. The tween must
    // still end on the 60th frame and not need a 61st, nor end on the 59th.
    tile.Run(59, 1.0F / 60.0F);
    EXPECT_TRUE(tile.tweener->IsTweening());
    tile.Run(1, 1.0F / 60.0F);
    EXPECT_FALSE(tile.tweener->IsTweening());
    EXPECT_EQ(tile.Position(), Vector2(60.0F, 0.0F));
}

TEST(Tweener, RetargetingContinuesFromTheCurrentValueAndFinishesOnce)
{
    Tile tile;
    tile.tweener->MoveTo({ 100.0F, 0.0F }, 1.0F);
    tile.Run(2);
    EXPECT_EQ(tile.Position(), Vector2(50.0F, 0.0F));
    tile.tweener->MoveTo({ 0.0F, 20.0F }, 1.0F);
    EXPECT_EQ(tile.Position(), Vector2(50.0F, 0.0F)) << "no jump";
    tile.Run(2);
    // The second tween starts at (50, 0) with a full second of its own, so half of it leads to
    // (25, 10).
    EXPECT_EQ(tile.Position(), Vector2(25.0F, 10.0F));
    tile.Run(2);
    EXPECT_EQ(tile.Position(), Vector2(0.0F, 20.0F));
    // The extra frames would bring out a second Finished event if the replaced tween were still
    // running.
    tile.Run(4);
    EXPECT_EQ(tile.events.Entries(), (std::vector<std::string> { "Finished(Position)" }));
}

TEST(Tweener, PropertiesRunTogetherAndRoutinesWaitForTheirEnd)
{
    Tile tile;
    auto& waiter = tile.world.CreateObject("Presenter").AddComponent<Waiter>();
    tile.tweener->MoveTo({ 10.0F, 0.0F }, 0.5F);
    tile.tweener->FadeTo(0.0F, 1.0F);
    waiter.StartRoutine(waiter.AwaitPosition(*tile.tweener));
    waiter.StartRoutine(waiter.AwaitTweener(*tile.tweener));
    bool faded = false;
    // The lambda captures nothing and takes references as parameters, because parameters are kept
    // in the coroutine's frame while captures would die with the temporary lambda at the end of
    // this statement.
    waiter.StartRoutine([](Tweener& t, bool& done) -> Routine {
        co_await WaitUntil([&t] { return !t.IsTweening(AnimatedProperty::Alpha); });
        done = true;
    }(*tile.tweener, faded));
    // The move lasts two frames and the fade four, so here only the position has ended.
    tile.Run(2);
    EXPECT_EQ(tile.events.Entries(), (std::vector<std::string> { "Finished(Position)" }));
    EXPECT_EQ(waiter.resumed, 0) << "a routine goes on the frame after the end";
    tile.Run(1);
    EXPECT_EQ(waiter.resumed, 1);
    tile.Run(1);
    EXPECT_EQ(tile.events.Entries(), (std::vector<std::string> { "Finished(Position)", "Finished(Alpha)" }));
    EXPECT_FLOAT_EQ(tile.object->GetComponent<CanvasGroup>()->Alpha(), 0.0F);
    // Waiting for the whole tweener lasts until the fade, its longest tween, is over; only then
    // does the second count arrive.
    tile.Run(3);
    EXPECT_EQ(waiter.resumed, 2);
    EXPECT_TRUE(faded);
    EXPECT_EQ(tile.events.Entries().size(), 2U);
}

TEST(Tweener, ASecondTweenAskedForAtTheEndStartsOnTheNextFrame)
{
    Tile tile;
    (void)tile.tweener->Finished().Subscribe([&](const void*, const TweenFinishedEventArgs& args) {
        if (args.Property == AnimatedProperty::Position)
            tile.tweener->ScaleTo({ 2.0F, 2.0F }, 0.5F);
    });
    tile.tweener->MoveTo({ 10.0F, 0.0F }, 0.5F);
    tile.Run(2);
    // The handler asks for the scale during the frame that ends the move. That frame must not
    // count towards the new tween, which then needs its full two frames.
    EXPECT_EQ(tile.object->Transform().LocalScale(), Vector2::One());
    EXPECT_TRUE(tile.world.NeedsNextFrame());
    tile.Run(2);
    EXPECT_EQ(tile.object->Transform().LocalScale(), Vector2(2.0F, 2.0F));
}

TEST(Tweener, DestroyingTheObjectMidTweenIsSafe)
{
    // Destroyed from outside while a routine elsewhere waits on it: the routine goes on.
    {
        Tile tile;
        auto& waiter = tile.world.CreateObject("Presenter").AddComponent<Waiter>();
        tile.tweener->MoveTo({ 10.0F, 0.0F }, 1.0F);
        waiter.StartRoutine(waiter.AwaitTweener(*tile.tweener));
        tile.Run(1);
        tile.world.Destroy(*tile.object);
        // The tween was cut off at a quarter of its time, so the waiter is released but no
        // Finished event is recorded.
        tile.Run(2);
        EXPECT_EQ(waiter.resumed, 1);
        EXPECT_TRUE(tile.events.Entries().empty());
    }
    // The waiting routine goes first, then the tweener.
    {
        Tile tile;
        GameObject& presenter = tile.world.CreateObject("Presenter");
        auto& waiter = presenter.AddComponent<Waiter>();
        tile.tweener->MoveTo({ 10.0F, 0.0F }, 1.0F);
        waiter.StartRoutine(waiter.AwaitTweener(*tile.tweener));
        tile.world.Destroy(presenter);
        // A frame between the two destructions lets the presenter and its waiting routine go
        // before the tweener does.
        tile.Run(1);
        tile.world.Destroy(*tile.object);
        tile.Run(1);
        EXPECT_EQ(tile.world.Root().ChildCount(), 0U);
    }
    // A Finished handler destroys the object while another property ends on the same frame.
    {
        // Both tweens end on the second frame. The recorder subscribed first, so it notes the
        // position before the handler destroys the object; the alpha's event must then not follow.
        // The tile's object and tweener pointers dangle from there on, so only the world and the
        // events are read.
        Tile tile;
        tile.tweener->MoveTo({ 10.0F, 0.0F }, 0.5F);
        tile.tweener->FadeTo(0.0F, 0.5F);
        (void)tile.tweener->Finished().Subscribe([&](const void*, const TweenFinishedEventArgs&) { tile.world.DestroyImmediate(*tile.object); });
        tile.Run(3);
        EXPECT_EQ(tile.world.Root().ChildCount(), 0U);
        EXPECT_EQ(tile.events.Entries(), (std::vector<std::string> { "Finished(Position)" }));
    }
}

TEST(Tweener, TheWorldIdlesOnceTweensEnd)
{
    Tile tile;
    EXPECT_FALSE(tile.world.NeedsNextFrame());
    tile.tweener->RotateTo(90.0F, 0.5F);
    tile.Run(1);
    EXPECT_TRUE(tile.world.NeedsNextFrame());
    tile.Run(1);
    EXPECT_FALSE(tile.world.NeedsNextFrame());

    // A tween started by the end of another object's tween, on one registered before it.
    auto& other = tile.world.CreateObject("Other").AddComponent<Tweener>();
    tile.Run(1);
    (void)other.Finished().Subscribe([&](const void*, const TweenFinishedEventArgs&) { tile.tweener->RotateTo(0.0F, 0.5F); });
    other.ScaleTo({ 2.0F, 2.0F }, 0.25F);
    // The other tween ends within this single frame, and its handler starts a rotation on the
    // tile's tweener, which may already have had its turn. The world must still ask for another
    // frame, or the rotation would stay at 90.
    tile.Run(1);
    EXPECT_TRUE(tile.world.NeedsNextFrame());
    tile.Run(2);
    EXPECT_FALSE(tile.world.NeedsNextFrame());
    EXPECT_FLOAT_EQ(tile.object->Transform().Rotation(), 0.0F);
}

TEST(Tweener, RunningAllocatesNothingPerFrame)
{
    Tile tile;
    tile.tweener->MoveTo({ 100.0F, 0.0F }, 10.0F, Easing::EaseInOut);
    tile.tweener->FadeTo(0.0F, 10.0F);
    tile.Run(2, 0.1F); // the first fade makes the object's group
    // Counted only after the tweens have started and the group exists, so that set-up is left out.
    const std::size_t before = Support::CountingAllocator::Count();
    tile.Run(20, 0.1F);
    // Starting a further tween falls inside the counted stretch and must not allocate either. By
    // the end 4.2 s of the 10 s have passed and this one has run 2 of its 5 s, so no tween
    // finishes and no event string is built.
    tile.tweener->ScaleTo({ 2.0F, 2.0F }, 5.0F);
    tile.Run(20, 0.1F);
    EXPECT_EQ(Support::CountingAllocator::Count() - before, 0U);
    EXPECT_TRUE(tile.tweener->IsTweening());
}

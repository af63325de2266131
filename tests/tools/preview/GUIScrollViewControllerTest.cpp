// Dragging moves the scroll position with the finger; a flick coasts on and comes to rest
// within the inertia's second, a slow release does not coast at all.

#include "engine/core/Touch.h"
#include "tools/preview/GUIScrollViewController.h"

#include <gtest/gtest.h>

using namespace Korvanel::Games::Quillory::Tools::Preview;
using Engine::Touch;
using Engine::TouchPhase;
using Engine::Vector2;

namespace {

// The length of one frame in seconds, used both for the touches and for the controller's steps so
// that the two agree.
constexpr float Frame = 1.0F / 60.0F;

Touch At(TouchPhase phase, Vector2 delta = Vector2::Zero())
{
    Touch touch;
    touch.phase = phase;
    touch.deltaPosition = delta;
    touch.deltaTime = Frame;
    return touch;
}

// Began, three moves of `step` a frame each, released on the next frame at t = 2 s.
void Flick(GUIScrollViewController& controller, Vector2 step)
{
    const Touch began = At(TouchPhase::Began);
    controller.Step(&began, 1.9, Frame);
    const Touch moved = At(TouchPhase::Moved, step);
    for (int n = 0; n < 3; ++n)
        controller.Step(&moved, 1.9 + (n + 1) * Frame, Frame);
    // The released touch carries no movement, so the speed of a coast has to come from the moves
    // before it.
    const Touch ended = At(TouchPhase::Ended);
    controller.Step(&ended, 2.0, Frame);
}

TEST(GUIScrollViewControllerTest, DraggingFollowsTheFinger)
{
    GUIScrollViewController controller;
    Flick(controller, { 4.0F, 3.0F });
    // Three moves of (4, 3) add up to (12, 9). The scroll position runs against the finger in x
    // and with it in y, hence -12 and 9.
    EXPECT_FLOAT_EQ(controller.ScrollPosition().x, -12.0F);
    EXPECT_FLOAT_EQ(controller.ScrollPosition().y, 9.0F);
}

TEST(GUIScrollViewControllerTest, AFlickUnderTheIgnorableMovementLeavesNoInertia)
{
    GUIScrollViewController controller;
    // Both axes stay below the movement that starts a coast, so the next step without a touch must
    // leave the position alone.
    Flick(controller, { 9.0F, -9.5F });
    EXPECT_EQ(controller.ScrollVelocity(), Vector2::Zero());
    const Vector2 released = controller.ScrollPosition();
    controller.Step(nullptr, 2.0 + Frame, Frame);
    EXPECT_EQ(controller.ScrollPosition(), released);
}

TEST(GUIScrollViewControllerTest, AFastFlickFadesToRestInOneSecondOfFrames)
{
    GUIScrollViewController controller;
    Flick(controller, { 40.0F, 0.0F });
    // A move of 40 in a sixtieth of a second is a velocity of 2400 a second.
    EXPECT_FLOAT_EQ(controller.ScrollVelocity().x, 40.0F / Frame);
    EXPECT_EQ(controller.ScrollVelocity().y, 0.0F) << "only the axis that moved enough coasts";

    float previousStep = 0.0F;
    Vector2 position = controller.ScrollPosition();
    for (int frame = 1; frame <= 60; ++frame) {
        // A null touch means no finger is down. The time runs on from the release at 2.0, so frame
        // 60 falls at 3.0, when the velocity must have reached zero.
        controller.Step(nullptr, 2.0 + frame / 60.0, Frame);
        const float step = position.x - controller.ScrollPosition().x;
        position = controller.ScrollPosition();
        // The last frame is left out because the coast ends there and need not move. The first has
        // no earlier step to be compared with.
        if (frame < 60) {
            EXPECT_GT(step, 0.0F) << "frame " << frame << ": it goes on the way the finger went";
            if (frame > 1) {
                EXPECT_LT(step, previousStep) << "frame " << frame << ": and slows down";
            }
        }
        previousStep = step;
    }
    EXPECT_EQ(controller.ScrollVelocity(), Vector2::Zero()) << "at rest after one second";
    controller.Step(nullptr, 3.5, Frame);
    EXPECT_EQ(controller.ScrollPosition(), position);
}

} // namespace

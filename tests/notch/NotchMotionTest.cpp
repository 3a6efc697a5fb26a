/*
 * Checks how a changed placement picks its spring, how the notch slides or fades when tucked,
 * which points count as hovering, and how the animator plays a motion over time. The first three
 * are plain values, so their tests build one, alter a field and compare the result. The animator
 * tests run on a hand-driven clock and scheduler, so time passes only where a test advances it. A
 * target set with an animation schedules a frame tick, the ticks move the drawn value, and the
 * ticking ends once the value rests.
 */
#include "notch/FullScreenTuck.h"
#include "notch/NotchAnimator.h"
#include "notch/NotchHoverShape.h"
#include "notch/NotchPlacementMotion.h"
#include "platform/Clock.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace lumrik;

TEST(NotchPlacementMotion, TheBindingClosestToTheContentCarriesAChange)
{
    // The four springs differ, so the result names the binding that won. The changes to the copy
    // below pile up without being undone, so every expectation also shows that the newest change
    // outranks the earlier ones.
    NotchPlacementMotion before;
    before.presentationMotion = NotchAnimation::spring(0.42, 0.8);
    before.contentWidthAnimation = NotchAnimation::spring(0.45, 1.0);
    before.pointerSpring = NotchAnimation::spring(0.38, 0.8);
    before.lockMorph = NotchAnimation::spring(0.5, 0.8);
    EXPECT_FALSE(before.animation(before)) << "nothing watched changed";

    NotchPlacementMotion after = before;
    after.closedContentWidth = 300;
    EXPECT_EQ(after.animation(before), before.pointerSpring);
    after.isPeekingForFile = true;
    // This spring is none of the four stored ones: peeking brings its own, and beats the content
    // width that is still changed.
    EXPECT_EQ(after.animation(before), NotchAnimation::spring(0.32, 0.88, 0));
    after.presentation = NotchPresentation::Expanded;
    EXPECT_EQ(after.animation(before), before.presentationMotion);

    // Starts again from the unchanged state, so the presentation and peeking changes above cannot
    // decide the outcome here.
    NotchPlacementMotion lock = before;
    lock.lockPresentation = LockScreenPresentation::Wing;
    EXPECT_EQ(lock.animation(before), before.lockMorph);
    lock.closedHasContent = true;
    EXPECT_EQ(lock.animation(before), before.contentWidthAnimation);
}

TEST(FullScreenTuck, SlidesUpOrFadesWithReducedMotion)
{
    // The first flag moves the notch out of sight, 44 is the distance, the fourth value is reduced
    // motion and the last is the speed. The second flag feeds isNotchTucked().
    FullScreenTuck tuck{true, false, 44, false, 1.0};
    EXPECT_EQ(tuck.offset(), -44);
    EXPECT_EQ(tuck.opacity(), 1);
    EXPECT_EQ(tuck.animation(), NotchAnimation::spring(0.38, 1.0, 0));
    EXPECT_FALSE(tuck.isNotchTucked()) << "out of sight is its own flag";

    tuck.reduceMotion = true;
    EXPECT_EQ(tuck.offset(), 0);
    EXPECT_EQ(tuck.opacity(), 0);
    EXPECT_EQ(tuck.animation(), NotchAnimation::easeInOut(0.2));

    FullScreenTuck slow{true, true, 44, false, 0.25};
    // The response is divided by the speed, but a speed of 0.25 counts as 0.5: 0.38 / 0.5 = 0.76,
    // not 1.52. A speed of 2 gives 0.38 / 2 = 0.19.
    EXPECT_DOUBLE_EQ(slow.animation().response, 0.76);
    EXPECT_TRUE(slow.isNotchTucked());
    slow.speed = 2.0;
    EXPECT_DOUBLE_EQ(slow.animation().response, 0.19);
    // Reduced motion fades the notch only when it is tucked; otherwise it stays opaque.
    EXPECT_EQ((FullScreenTuck{false, false, 44, true, 1}.opacity()), 1);
}

TEST(FullScreenTuck, SettleDelay)
{
    // The delay is 500 ms over the speed, cut to whole milliseconds (500 / 3 gives 166) and at
    // most 1000, which a speed of 0.3 would pass with 1666. Reduced motion takes 200 ms at either
    // speed, and NaN counts as speed 1.
    const struct {
        bool reduceMotion;
        double speed;
        int milliseconds;
    } cases[] = {
        {false, 1.0, 500}, {false, 2.0, 250},   {false, 0.3, 1000},
        {false, 0.7, 714}, {false, 0.25, 1000}, {false, 3.0, 166},
        {true, 2.0, 200},  {true, 0.25, 200},   {false, std::numeric_limits<double>::quiet_NaN(), 500}};
    for (const auto& c : cases)
        EXPECT_EQ(FullScreenTuck::settleDelayMilliseconds(c.reduceMotion, c.speed), c.milliseconds)
            << c.reduceMotion << " " << c.speed;
}

TEST(NotchHoverShape, ClosedNotchIsItsRectangleOpenNotchItsOutline)
{
    NotchOutline outline;
    outline.flareRadius = 19;
    outline.footRadius = 24;
    const QRectF rect(0, 0, 540, 200);
    NotchHoverShape closed{outline, 0, false, false};
    EXPECT_TRUE(closed.contains(rect, {1, 199})) << "a bottom corner counts while closed";
    NotchHoverShape open{outline, 0, true, false};
    EXPECT_FALSE(open.contains(rect, {1, 199})) << "the rounded foot is outside the outline";
    EXPECT_TRUE(open.contains(rect, {270, 100}));
    EXPECT_EQ(open.path(rect), outline.path(rect));
}

TEST(NotchHoverShape, AnInsetMovesTheAreaDown)
{
    const QRectF rect(0, 0, 300, 38);
    // Either of the two flags applies the inset: the top moves down by 10 and the bottom stays, so
    // 38 becomes 28. With neither set the rectangle is untouched.
    EXPECT_EQ((NotchHoverShape{{}, 10, true, false}.path(rect).boundingRect()), QRectF(0, 10, 300, 28));
    EXPECT_EQ((NotchHoverShape{{}, 10, false, true}.path(rect).boundingRect()), QRectF(0, 10, 300, 28));
    EXPECT_EQ((NotchHoverShape{{}, 10, false, false}.path(rect).boundingRect()), rect);
    // An inset deeper than the rectangle leaves a height of 0, not 38 - 50 = -12.
    EXPECT_EQ((NotchHoverShape{{}, 50, true, false}.path(rect).boundingRect().height()), 0);
}

namespace {
// The members are built in this order because the scheduler refers to the clock and the animator
// to both. The frame callback holds the fixture's address, so a fixture must not be copied or
// moved.
struct AnimatorFixture {
    ManualClock clock;
    ManualScheduler scheduler{clock};
    NotchAnimator animator{clock, scheduler};
    int frames = 0;
    AnimatorFixture()
    {
        animator.onFrame = [this] { ++frames; };
    }
};
} // namespace

TEST(NotchAnimator, RunsFromBeforeToAfterAndThenStopsTicking)
{
    AnimatorFixture f;
    f.animator.setTarget(NotchAnimator::Width, 196, std::nullopt);
    EXPECT_EQ(f.animator.value(NotchAnimator::Width), 196) << "no animation: a jump";
    EXPECT_EQ(f.scheduler.pendingCount(), 0) << "idle costs nothing";

    const NotchAnimation open = NotchAnimation::spring(0.42, 0.8);
    f.animator.setTarget(NotchAnimator::Width, 540, open);
    // Asking again for the target already under way adds no second tick; one stays pending.
    f.animator.setTarget(NotchAnimator::Width, 540, open);
    EXPECT_EQ(f.animator.value(NotchAnimator::Width), 196);
    EXPECT_EQ(f.scheduler.pendingCount(), 1);
    f.scheduler.advance(0.1);
    const double early = f.animator.value(NotchAnimator::Width);
    EXPECT_GT(early, 196);
    EXPECT_LT(early, 540);
    EXPECT_TRUE(f.animator.isAnimating());

    f.scheduler.advance(open.settleTime());
    EXPECT_EQ(f.animator.value(NotchAnimator::Width), 540);
    EXPECT_FALSE(f.animator.isAnimating());
    // One more stretch of time lets the tick that finds everything at rest run and not schedule
    // another.
    f.scheduler.advance(0.1);
    EXPECT_EQ(f.scheduler.pendingCount(), 0) << "the frame tick stops once everything settled";
    EXPECT_GT(f.frames, 10);
}

TEST(NotchAnimator, ALateFirstFrameStillShowsTheWholeMotion)
{
    AnimatorFixture f;
    f.animator.setTarget(NotchAnimator::Width, 196, std::nullopt);
    const NotchAnimation open = NotchAnimation::spring(0.42, 0.8);
    f.animator.setTarget(NotchAnimator::Width, 540, open);
    // The turn that asked for it goes on working (a first opening builds its pages) past the whole motion.
    f.clock.advance(open.settleTime() + 0.5);
    EXPECT_EQ(f.animator.value(NotchAnimator::Width), 196) << "nothing moves before the first frame";
    EXPECT_TRUE(f.animator.isAnimating());
    // Advancing the clock alone ran no callback. The motion is timed from this first frame, so the
    // time lost before it is not skipped over.
    f.scheduler.runDue(); // the first frame, late
    const double first = f.animator.value(NotchAnimator::Width);
    EXPECT_GT(first, 196);
    EXPECT_LT(first, 300) << "one frame's way, not the whole way";
    f.scheduler.advance(0.1);
    EXPECT_GT(f.animator.value(NotchAnimator::Width), first);
    EXPECT_LT(f.animator.value(NotchAnimator::Width), 540);
    f.scheduler.advance(open.settleTime());
    EXPECT_EQ(f.animator.value(NotchAnimator::Width), 540);
    EXPECT_FALSE(f.animator.isAnimating());
}

TEST(NotchAnimator, AFrameThatWorksPastTheEndIsFollowedByOneAtRest)
{
    AnimatorFixture f;
    const NotchAnimation leave = NotchAnimation::spring(0.32, 1.0);
    f.animator.setTarget(NotchAnimator::BannerReveal, 1, std::nullopt);
    f.animator.setTarget(NotchAnimator::BannerReveal, 0, leave);
    std::vector<double> drawn;
    // The frame that draws it halfway gone works on past the whole motion (a busy machine).
    bool slowFrame = false;
    f.animator.onFrame = [&] {
        drawn.push_back(f.animator.value(NotchAnimator::BannerReveal));
        // Only the first frame past halfway is slow; without the flag every later frame would push
        // the clock on as well.
        if (!slowFrame && drawn.back() < 0.5) {
            slowFrame = true;
            f.clock.advance(leave.settleTime());
        }
    };
    // The bound of 200 turns a tick that never stops into a failed check instead of an endless
    // loop.
    for (int i = 0; i < 200 && f.scheduler.pendingCount() > 0; ++i)
        f.scheduler.advance(FrameTween::kFrameInterval);
    ASSERT_GT(drawn.size(), 2u);
    EXPECT_EQ(drawn.back(), 0) << "the last frame is drawn at rest";
    // The frame before the last still shows some of the banner, so exactly one frame is drawn at
    // rest.
    EXPECT_GT(drawn[drawn.size() - 2], 0);
    EXPECT_EQ(f.scheduler.pendingCount(), 0) << "then the tick stops";
}

TEST(NotchAnimator, ARetargetStartsFromTheDrawnValue)
{
    AnimatorFixture f;
    f.animator.setTarget(NotchAnimator::Height, 32, std::nullopt);
    f.animator.setTarget(NotchAnimator::Height, 200, NotchAnimation::spring(0.4, 1.0));
    f.scheduler.advance(0.1);
    const double midway = f.animator.value(NotchAnimator::Height);
    f.animator.setTarget(NotchAnimator::Height, 32, NotchAnimation::easeInOut(0.2));
    EXPECT_DOUBLE_EQ(f.animator.value(NotchAnimator::Height), midway) << "no jump at the turn";
    // 0.25 s outlasts the new 0.2 s curve, so the value has landed exactly on 32.
    f.scheduler.advance(0.25);
    EXPECT_EQ(f.animator.value(NotchAnimator::Height), 32);

    // Two properties with their own animations; finish() lands both.
    f.animator.setTarget(NotchAnimator::TuckOffset, -44, NotchAnimation::spring(0.38, 1.0));
    f.animator.setTarget(NotchAnimator::Opacity, 0, NotchAnimation::easeInOut(0.2));
    f.animator.finish();
    EXPECT_EQ(f.animator.value(NotchAnimator::TuckOffset), -44);
    EXPECT_EQ(f.animator.value(NotchAnimator::Opacity), 0);
    EXPECT_EQ(f.scheduler.pendingCount(), 0);
    // A curve that never settles jumps rather than ticking for ever.
    f.animator.setTarget(NotchAnimator::Width, 10, NotchAnimation::spring(0.4, 0));
    EXPECT_EQ(f.animator.value(NotchAnimator::Width), 10);
    EXPECT_EQ(f.scheduler.pendingCount(), 0);
}

#include "notch/NotchPageMotion.h"
#include "common/FrameTween.h"

#include "platform/Clock.h"
#include "platform/Scheduler.h"

#include <gtest/gtest.h>

using namespace lumrik;

TEST(NotchPageMotionTest, PageSwapMovesOnlyThePagesWithTheirOwnCurves)
{
    const PageTransition swap = pageSwapTransition(false);
    EXPECT_EQ(swap.insertion.from, (PageSwapEffect{0, 1.02, 4}));
    EXPECT_EQ(swap.insertion.to, (PageSwapEffect{1, 1, 0}));
    EXPECT_EQ(swap.removal.to, (PageSwapEffect{0, 0.97, 4}));
    // The outgoing page is gone after 0.18 s; the incoming one starts 0.04 s late.
    const PageMotionCurve removal = *swap.removal.curve;
    EXPECT_DOUBLE_EQ(removal.settleTime(), 0.18);
    EXPECT_GT(removal.progress(0.09), 0.5); // ease-out: more than half way at half time
    EXPECT_DOUBLE_EQ(removal.progress(0.18), 1);
    const PageMotionCurve insertion = *swap.insertion.curve;
    EXPECT_EQ(insertion.progress(0.04), 0);
    EXPECT_GT(insertion.progress(0.06), 0);
    EXPECT_NEAR(insertion.progress(insertion.settleTime()), 1, 0.001);
    EXPECT_GT(insertion.settleTime(), 0.04);

    // Reduced motion: a 0.2 s cross-fade, no scale, no blur.
    const PageTransition reduced = pageSwapTransition(true);
    for (const PageTransitionLeg& leg : {reduced.insertion, reduced.removal}) {
        EXPECT_EQ(leg.from.scale, 1);
        EXPECT_EQ(leg.to.scale, 1);
        EXPECT_EQ(leg.from.blur + leg.to.blur, 0);
        EXPECT_EQ(leg.curve, PageMotion::pageSwapFade());
    }
    EXPECT_DOUBLE_EQ(PageMotion::pageSwapFade().settleTime(), 0.2);
    EXPECT_NEAR(PageMotion::pageSwapFade().progress(0.1), 0.5, 1e-9);
}

TEST(NotchPageMotionTest, OpenContentTransitionByStyle)
{
    struct Case {
        bool island;
        bool reduceMotion;
        PageSwapEffect from;
        std::optional<PageMotionCurve> curve;
    };
    const Case cases[] = {
        {false, false, {0, 0.8, 0}, PageMotion::contentSpring()},
        {true, false, {0, 0.8, 6}, std::nullopt}, // island: comes into focus, with the opening
        {false, true, {0, 1, 0}, PageMotion::contentSpring()},
        {true, true, {0, 1, 0}, std::nullopt}, // island, reduced: fades with the opening
    };
    for (const Case& c : cases) {
        const PageTransition transition = expandedContentTransition(c.island, c.reduceMotion);
        EXPECT_EQ(transition.insertion.from, c.from) << c.island << c.reduceMotion;
        EXPECT_EQ(transition.insertion.to, (PageSwapEffect{1, 1, 0}));
        EXPECT_EQ(transition.removal.to, c.from);
        EXPECT_EQ(transition.insertion.curve, c.curve) << c.island << c.reduceMotion;
    }
    EXPECT_EQ(closedContentTransition(false).insertion.from, (PageSwapEffect{0, 0.95, 0}));
    EXPECT_EQ(closedContentTransition(true).insertion.from, (PageSwapEffect{0, 1, 0}));
    EXPECT_EQ(closedContentTransition(false).insertion.anchor, PageTransitionLeg::Anchor::Centre);
}

TEST(NotchPageMotionTest, SpringsSettleNearOne)
{
    for (const PageMotionCurve& curve :
         {PageMotion::pageSwapSpring(), PageMotion::contentSpring(), PageMotion::reducedMotionSpring(),
          PageMotionCurve::spring(0.2, 0.5)}) {
        const double settle = curve.settleTime();
        EXPECT_GT(settle, 0.1);
        EXPECT_LT(settle, 2);
        for (double t = settle; t < settle + 1; t += 0.01)
            EXPECT_NEAR(curve.progress(t), 1, 0.0011) << t;
    }
}

TEST(FrameTweenTest, RunsFramesOnTheInjectedClockAndEndsAtOne)
{
    ManualClock clock;
    ManualScheduler scheduler(clock);
    FrameTween tween(clock, scheduler);
    std::vector<double> values;
    int finished = 0;
    tween.start(
        0.5, [](double t) { return t / 0.5; }, [&](double v) { values.push_back(v); }, [&] { ++finished; });
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values.front(), 0);
    scheduler.advance(0.25);
    EXPECT_TRUE(tween.isRunning());
    EXPECT_NEAR(values.back(), 0.5, 0.04);
    scheduler.advance(0.3);
    EXPECT_FALSE(tween.isRunning());
    EXPECT_EQ(values.back(), 1);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_EQ(scheduler.pendingCount(), 0);

    // Stopped: no more frames, no finish; a restart replaces the running one.
    tween.start(
        1, [](double t) { return t; }, [&](double v) { values.push_back(v); }, [&] { ++finished; });
    tween.stop();
    const size_t count = values.size();
    scheduler.advance(2);
    EXPECT_EQ(values.size(), count);
    EXPECT_EQ(finished, 1);
}

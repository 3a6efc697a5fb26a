/*
 * Holds the program's springs to recorded numbers. A table pairs springs with three expected
 * settle times, and a single test walks it, first comparing the spring's curve with the one
 * NotchAnimation::spring builds from the same response and damping, then the times.
 */
#include "common/Spring.h"
#include "notch/ui/NotchNotificationBannerView.h"
#include "onboarding/GuidedTourMotion.h"

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

// Every spring the program moves things with, and the settle times its earlier springs (the notch's, the
// tour's, the banner's) had: the curve's settle time and the envelope's for a 260-point and a 40-point move.
struct Use {
    const char* what;
    Spring spring;
    double settle;
    double envelope260;
    double envelope40;
};
// Rows that name a tour or banner value follow the program, so changing that spring fails here;
// literal rows keep testing their own numbers. Speed scales time: 0.56658 s becomes 1.13316 s at
// half speed and 0.28329 s at double.
const Use kUses[] = {
    {"navigation settle", {0.35, 0.68}, 0.57750000000000057, 0.54166666666666596, 0.44166666666666632},
    {"navigation press", {0.32, 0.78}, 0.42271999999998816, 0.44166666666666632, 0.36249999999999993},
    {"nudge", {0.3, 0.32}, 1.0010999999999606, 0.94166666666666454, 0.76666666666666516},
    {"tour", GuidedTourMotion::kSpring, 0.56657999999998332, 0.56666666666666587, 0.47083333333333288},
    {"tour at half speed", GuidedTourMotion::springForAnimationSpeed(0.5), 1.1331599999999666,
     1.1333333333333306, 0.93749999999999789},
    {"tour at double speed", GuidedTourMotion::springForAnimationSpeed(2), 0.28328999999999166,
     0.28333333333333355, 0.23750000000000032},
    {"tour critically damped", {0.42, 1.0}, 0.61739999999998041, 0.57083333333333253, 0.48333333333333284},
    {"tour over-damped", {0.42, 1.5}, 1.2364800000000076, 0.57083333333333253, 0.48333333333333284},
    {"tour nearly undamped", {0.42, 0.01}, 46.008059999882363, 2.0041666666666611, 2.0041666666666611},
    {"banner swap", NotchNotificationBannerView::swapAnimation, 0.67449999999998111, 0.67499999999999882,
     0.55833333333333257},
    {"banner settle", NotchNotificationBannerView::settleAnimation, 0.47039999999998622, 0.43333333333333302,
     0.36666666666666659},
};

} // namespace

TEST(SpringTest, KeepsTheCurvesAndSettleTimesOfEverySpringInUse)
{
    for (const Use& use : kUses) {
        SCOPED_TRACE(use.what);
        const Spring& spring = use.spring;
        const NotchAnimation curve = NotchAnimation::spring(spring.response, spring.dampingFraction);
        EXPECT_EQ(spring.animation(), curve);
        // The comparison is exact, so both sides must do the same arithmetic. A differing sample
        // ends the whole test, leaving later rows unchecked.
        for (double t = 0; t <= 3; t += 1.0 / 240)
            ASSERT_EQ(spring.progress(t), curve.progress(t)) << t;
        EXPECT_DOUBLE_EQ(spring.settleTime(), use.settle);
        // A recorded envelope time belongs to both arguments together; changing 0.5 or 0.25 makes
        // the column stale.
        EXPECT_DOUBLE_EQ(spring.settleTime(260, 0.5), use.envelope260);
        EXPECT_DOUBLE_EQ(spring.settleTime(40, 0.25), use.envelope40);
    }
    EXPECT_EQ((Spring{0.5, 0.8, 0.1}.animation()), NotchAnimation::spring(0.5, 0.8, 0.1));
}

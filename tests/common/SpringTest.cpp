#include "common/Spring.h"
#include "notch/NotchSpring.h"
#include "notch/ui/NotchNotificationBannerView.h"
#include "onboarding/GuidedTourMotion.h"

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

// Every spring the program moves things with, sampled from the start to well past rest.
struct Use {
    const char* what;
    double response;
    double damping;
    double blend = 0;
};
const Use kUses[] = {
    {"navigation settle", 0.35, 0.68},
    {"navigation press", 0.32, 0.78},
    {"nudge", 0.3, 0.32},
    {"tour", 0.42, 0.8},
    {"tour at half speed", 0.84, 0.8},
    {"tour at double speed", 0.21, 0.8},
    {"tour critically damped", 0.42, 1.0},
    {"tour over-damped", 0.42, 1.5},
    {"tour nearly undamped", 0.42, 0.01},
    {"banner swap", 0.5, 0.8},
    {"banner settle", 0.32, 1.0},
};

TEST(SpringTest, FollowsTheCurvesOfTheSpringsItReplaces)
{
    for (const Use& use : kUses) {
        SCOPED_TRACE(use.what);
        const Spring spring{use.response, use.damping, use.blend};
        const NotchSpring notch{use.response, use.damping};
        const GuidedTourMotion::Spring tour{use.response, use.damping};
        for (double t = 0; t <= 3; t += 1.0 / 240) {
            ASSERT_EQ(spring.progress(t), notch.progress(t)) << t;
            ASSERT_EQ(spring.progress(t), tour.animation().progress(t)) << t;
        }
        EXPECT_EQ(spring.animation(), tour.animation());
        EXPECT_EQ(spring.settleTime(), tour.animation().settleTime());
        EXPECT_EQ(spring.settleTime(260, 0.5), tour.settleTime(260, 0.5));
        EXPECT_EQ(spring.settleTime(40, 0.25), tour.settleTime(40, 0.25));
    }
    for (const auto& banner :
         {NotchNotificationBannerView::swapAnimation, NotchNotificationBannerView::settleAnimation})
        EXPECT_EQ((Spring{banner.response, banner.dampingFraction, banner.blendDuration}.animation()),
                  NotchAnimation::spring(banner.response, banner.dampingFraction, banner.blendDuration));
}

} // namespace

#include "lockscreen/LockScreenController.h"
#include "notch/LockNotchMetrics.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace lumrik;

TEST(LockScreenControllerTest, ExpandsNotchByPhaseAndPresentation)
{
    using Kind = LockScreenController::Phase::Kind;
    using Presentation = LockScreenController::Presentation;
    struct Case {
        LockScreenController::Phase phase;
        bool island;
        bool wing;
    };
    const Case cases[] = {
        {{Kind::Hidden}, false, false},
        {{Kind::Locked}, false, false},
        {{Kind::Unlocked}, false, false},
        {{Kind::Tip}, true, true},
        {{Kind::Scanning}, true, false},
        {{Kind::Recognized}, true, false},
        {LockScreenController::Phase::failed(LockScreenController::Failure::KeyboardBusy), true, false},
    };
    LockScreenController controller{LockScreenController::Services{}};
    for (const Case& c : cases) {
        controller.setPhase(c.phase);
        controller.setPresentation(Presentation::Island);
        EXPECT_EQ(controller.expandsNotch(), c.island) << static_cast<int>(c.phase.kind);
        controller.setPresentation(Presentation::Wing);
        EXPECT_EQ(controller.expandsNotch(), c.wing) << static_cast<int>(c.phase.kind);
    }
    // Failed phases are equal only with equal failures.
    EXPECT_NE(LockScreenController::Phase::failed(LockScreenController::Failure::Unavailable),
              LockScreenController::Phase::failed(LockScreenController::Failure::KeyboardBusy));
    EXPECT_EQ((LockScreenController::Phase{Kind::Locked, LockScreenController::Failure::Unavailable}),
              LockScreenController::Phase{Kind::Locked});
}

// Off the lock screen (as always on Linux) a lock arms face unlock and an armed unlock plays in the normal
// notch; every change of what the lock state reads tells face unlock, a lock or not.
TEST(LockScreenControllerTest, FollowsTheLockStateItReads)
{
    test::ObservedValue<bool> locked;
    test::ObservedValue<int> otherActivity;
    ManualClock clock;
    ManualScheduler scheduler{clock};
    int arms = 0;
    int visibilityChanges = 0;
    LockScreenController::Services services;
    services.clock = &clock;
    services.scheduler = &scheduler;
    services.isScreenLocked = [&] {
        (void)otherActivity();
        return locked();
    };
    services.arm = [&] { ++arms; };
    services.didUnlock = [] { return std::pair{true, false}; };
    services.visibilityChanged = [&] { ++visibilityChanges; };
    LockScreenController controller{services};
    EXPECT_EQ(visibilityChanges, 0) << "nothing at construction";

    locked.set(true);
    EXPECT_EQ(arms, 1);
    EXPECT_FALSE(controller.isOnLockScreen());
    otherActivity.set(1);
    EXPECT_EQ(arms, 1);
    EXPECT_EQ(visibilityChanges, 2);
    locked.set(false);
    EXPECT_EQ(controller.phase().kind, LockScreenController::Phase::Kind::Unlocked);
    EXPECT_EQ(visibilityChanges, 3);
}

TEST(LockNotchMetricsTest, GlyphPositions)
{
    const LockNotchMetrics notch{150, 32, false};
    EXPECT_EQ(notch.closedWidth(), 202);
    EXPECT_EQ(notch.openWidth(), 242);
    EXPECT_EQ(notch.lockGlyphX(0), 88);
    EXPECT_EQ(notch.lockGlyphX(1), 98);
    EXPECT_EQ(notch.lockGlyphX(std::nan("")), 88);
    EXPECT_EQ(notch.lockGlyphX(5), 98);
    EXPECT_EQ((LockNotchMetrics{150, 32, true}.lockGlyphX(1)), 109);
    const LockNotchMetrics narrow{100, 32, false};
    EXPECT_EQ(narrow.openWidth(), 236);
    EXPECT_EQ(narrow.lockGlyphX(1), 84);
}

// The switcher's key routing on its thread: the trigger, capturing while open, and the watchdog.
#include "platform/AltTabKeyRouter.h"

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

using Outcome = AltTabKeyRouter::Outcome;
using Type = AltTabKeyRouter::Type;

constexpr quint8 kTab = 23;
constexpr quint8 kSuperKey = 133;
constexpr quint8 kLetterW = 25;
constexpr quint16 kSuper = 0x40;
constexpr quint16 kControl = 0x04;
constexpr quint16 kShift = 0x01;
constexpr quint16 kNumLock = 0x10;

// The relevant bits come to 0x4d, which leaves out Num Lock's 0x10. Super with Num Lock is 0x50
// and masks down to 0x40, the hold itself, while Super with Control is 0x44 and keeps a bit too
// many to match.
AltTabKeyRouter superTab()
{
    AltTabKeyRouter router;
    router.triggerKeys = {kTab};
    router.hold = kSuper;
    router.relevant = kShift | kControl | 0x08 | kSuper;
    return router;
}

} // namespace

TEST(AltTabKeyRouter, TheTrigger)
{
    struct Case {
        const char* name;
        quint8 key;
        quint16 state;
        bool suspended;
        Outcome outcome;
    };
    const Case cases[] = {
        {"Super+Tab opens", kTab, kSuper, false, Outcome::Open},
        {"with Num Lock on too", kTab, kSuper | kNumLock, false, Outcome::Open},
        {"Super+Shift+Tab opens backwards", kTab, kSuper | kShift, false, Outcome::OpenBack},
        {"Control+Super+Tab is another shortcut", kTab, kSuper | kControl, false, Outcome::Pass},
        {"Tab alone", kTab, 0, false, Outcome::Pass},
        {"while a shortcut is recorded", kTab, kSuper, true, Outcome::Pass},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new router for each case, since one that opened is still capturing and would route the
        // next key as input to the open switcher.
        AltTabKeyRouter router = superTab();
        router.isSuspended = c.suspended;
        EXPECT_EQ(router.route(Type::Press, c.key, c.state, false, 0), c.outcome);
        // The call that answers Open or OpenBack also starts the capture, so no key can slip
        // through between the two.
        EXPECT_EQ(router.isCapturing, c.outcome == Outcome::Open || c.outcome == Outcome::OpenBack);
    }
}

TEST(AltTabKeyRouter, CapturesWhileOpenAndDropsTheReleasesOfUsedKeys)
{
    AltTabKeyRouter router = superTab();
    ASSERT_EQ(router.route(Type::Press, kTab, kSuper, false, 0), Outcome::Open);
    EXPECT_EQ(router.route(Type::Release, kTab, kSuper, false, 10), Outcome::Drop);
    EXPECT_EQ(router.route(Type::Press, kTab, kSuper, false, 20), Outcome::Deliver) << "Tab again: a key";
    EXPECT_EQ(router.route(Type::Press, kTab, kSuper, false, 30), Outcome::Deliver) << "auto-repeat too";
    EXPECT_EQ(router.route(Type::Press, kLetterW, kSuper, false, 40), Outcome::Deliver);
    EXPECT_EQ(router.route(Type::Release, kLetterW, kSuper, false, 50), Outcome::Drop);
    // The fourth argument is true for the modifier keys of this test (50 and Super). While
    // capturing, they give Flags on press and release alike, with no Deliver or Drop.
    EXPECT_EQ(router.route(Type::Press, 50, kSuper, true, 60), Outcome::Flags) << "Shift pressed";
    EXPECT_EQ(router.route(Type::Release, kSuperKey, kSuper, true, 70), Outcome::Flags) << "Super let go";

    // The capture ends here with Tab still down since its press at 30. The memory of used keys has
    // to outlive the capture, or the window below would get a release without its press.
    router.isCapturing = false; // closed
    EXPECT_EQ(router.route(Type::Release, kTab, 0, false, 80), Outcome::Drop) << "the used key's release";
    EXPECT_EQ(router.route(Type::Release, kTab, 0, false, 90), Outcome::Pass) << "only once";
    EXPECT_EQ(router.route(Type::Release, kSuperKey, 0, true, 100), Outcome::Pass);
}

TEST(AltTabKeyRouter, WatchdogFreesTheKeyboardWhenTheGuiOwesAnAnswer)
{
    AltTabKeyRouter router = superTab();
    ASSERT_EQ(router.route(Type::Press, kTab, kSuper, false, 0), Outcome::Open);
    router.sent(0);
    router.sent(100);
    // The wait is counted from the oldest message without an answer, so the second one, at 100,
    // does not move it.
    EXPECT_EQ(router.pendingSince, 0);
    // 1000 + 501 is 1501, the first moment past the limit: at 1500 isOverdue still says no.
    EXPECT_EQ(router.watchdogDue(1000), 501);
    EXPECT_FALSE(router.isOverdue(1500));
    EXPECT_TRUE(router.isOverdue(1600));

    EXPECT_EQ(router.route(Type::Press, kLetterW, kSuper, false, 1600), Outcome::Release);
    EXPECT_FALSE(router.isCapturing);
    EXPECT_EQ(router.route(Type::Press, kLetterW, kSuper, false, 1700), Outcome::Pass) << "released once";
    // Giving the keyboard up does not settle the debt: both messages still count as owed, so even
    // the trigger passes through.
    EXPECT_EQ(router.route(Type::Press, kTab, kSuper, false, 1800), Outcome::Pass)
        << "the trigger does not open while answers are owed";

    router.handled();
    EXPECT_TRUE(router.pendingSince.has_value()) << "one still owed";
    // The count goes from 2 to 1 to 0. Reaching 0 clears the watchdog, and the same trigger that
    // passed at 1800 opens again.
    router.handled();
    EXPECT_EQ(router.pending, 0);
    EXPECT_EQ(router.watchdogDue(5000), std::nullopt);
    EXPECT_EQ(router.route(Type::Press, kTab, kSuper, false, 5000), Outcome::Open);
}

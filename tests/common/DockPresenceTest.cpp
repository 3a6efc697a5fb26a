/*
 * Drives DockPresence with a window list the test edits and a clock it moves by hand, so delays
 * are checked without waiting. The policy goes to Regular at once when a window counts and back to
 * Accessory only after a delay, and the recorded policies show how often it was really applied.
 */
#include "common/DockPresence.h"
#include "platform/Clock.h"

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

// A null identifier leaves the trait at its default, which stands for a window without a name of
// its own.
LumrikWindowTraits window(const char* identifier, bool visible = true)
{
    LumrikWindowTraits traits;
    if (identifier)
        traits.identifier = QString::fromLatin1(identifier);
    traits.isVisible = visible;
    return traits;
}

// The order of the members matters: the scheduler refers to the clock, and the presence uses the
// scheduler and both lists, so they must be built first. The callbacks capture this, so an
// instance must stay where it was created. The window list is read through the callback, so a test
// changes it in place.
struct Presence {
    QList<LumrikWindowTraits> windows;
    QList<DockPresence::Policy> applied;
    ManualClock clock;
    ManualScheduler scheduler{clock};
    DockPresence presence{[this] { return windows; },
                          [this](DockPresence::Policy p) {
                              applied << p;
                              return true;
                          },
                          scheduler};
};

} // namespace

TEST(DockPresence, CountsOnlyVisibleOrdinaryTopLevelWindowsByKind)
{
    // Each window in the first group has one trait that rules it out: panel, child, skipped in
    // cycling, or hidden.
    auto panel = window("lumrik.window.settings");
    panel.isPanel = true;
    auto child = window(nullptr);
    child.hasParent = true;
    auto minimised = window("lumrik.window.onboarding", false);
    minimised.isMiniaturized = true;
    auto cycling = window(nullptr);
    cycling.ignoresCycle = true;
    EXPECT_EQ(DockPresence::ownWindowKinds({panel, child, cycling, window("lumrik.window.share", false)}),
              QSet<LumrikWindowKind>{});
    // A minimised window counts although it is not visible. The unknown identifier and the missing
    // one both become Other, so four windows give three kinds.
    EXPECT_EQ(DockPresence::ownWindowKinds({window("lumrik.window.settings"), minimised,
                                            window("lumrik.window.zzz"), window(nullptr)}),
              (QSet<LumrikWindowKind>{LumrikWindowKind::Settings, LumrikWindowKind::Onboarding,
                                      LumrikWindowKind::Other}));
    EXPECT_EQ(DockPresence::identifier(LumrikWindowKind::Settings), QStringLiteral("lumrik.window.settings"));
}

TEST(DockPresence, RegularWhileAWindowCountsAccessoryAShortWhileAfterTheLast)
{
    Presence p;
    p.presence.start();
    EXPECT_EQ(p.applied, QList<DockPresence::Policy>{DockPresence::Policy::Accessory});
    p.presence.willShowWindow();
    EXPECT_EQ(p.presence.applied(), DockPresence::Policy::Regular) << "at once, before the window shows";
    p.windows = {window("lumrik.window.settings")};
    p.scheduler.runDue();
    p.windows.clear();
    p.presence.scheduleUpdate();
    p.presence.scheduleUpdate(); // one update for a burst
    p.scheduler.runDue();
    // The last window is gone, but the policy only changes once the delay of 0.4 has passed: 0.39
    // is still too early, and the further 0.01 completes it.
    EXPECT_TRUE(p.presence.hasPendingLeave());
    p.scheduler.advance(0.39);
    EXPECT_EQ(p.presence.applied(), DockPresence::Policy::Regular);
    p.scheduler.advance(0.01);
    EXPECT_EQ(p.presence.applied(), DockPresence::Policy::Accessory);
    // The three are Accessory at the start, Regular for the window and Accessory after the delay;
    // the repeated updates between them add nothing.
    EXPECT_EQ(p.applied.size(), 3) << "each policy applied once";
}

TEST(DockPresence, AWindowReturningWithinTheDelayCancelsTheLeave)
{
    Presence p;
    p.presence.start();
    p.presence.reconcile({LumrikWindowKind::Other});
    p.presence.reconcile({});
    p.scheduler.advance(0.2);
    p.presence.reconcile({LumrikWindowKind::Settings});
    // Well past the delay, so a leave that had only been postponed would have shown by now.
    p.scheduler.advance(1);
    EXPECT_EQ(p.presence.applied(), DockPresence::Policy::Regular);
    EXPECT_FALSE(p.presence.hasPendingLeave());
    // With the icon kept, an empty set of windows no longer leads to Accessory, however long it
    // lasts.
    p.presence.setKeepsDockIcon(true);
    p.presence.reconcile({});
    p.scheduler.advance(1);
    EXPECT_EQ(p.presence.applied(), DockPresence::Policy::Regular);
}

TEST(DockPresence, NothingIsScheduledBeforeStart)
{
    Presence p;
    p.presence.scheduleUpdate();
    EXPECT_EQ(p.scheduler.pendingCount(), 0);
}

/*
 * Checks the registry that tells the guided tour where marked elements are on screen. Reports
 * arrive through record and are published together in one scheduled flush. remeasure instead asks
 * the registered probes and publishes straight away. While inactive the registry ignores reports,
 * and while paused it holds them back. The last test attaches the real probe to nested widgets and
 * checks that it follows moves, hiding, reparenting and deletion.
 */
#include "notch/GuidedTourAnchors.h"
#include "notch/ui/GuidedTourAnchorProbe.h"
#include "platform/Clock.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QWidget>

using namespace lumrik;
using Anchor = GuidedTourAnchor;
using Entry = GuidedTourAnchors::Entry;

namespace {

// A probe whose frame the test sets.
struct FakeProbe final : GuidedTourAnchors::Probe {
    std::optional<Entry> frame;
    std::optional<Entry> measure() const override { return frame; }
};

// The registry needs the scheduler, so it is declared after it. The observer follows the registry
// and is therefore destroyed before it.
class GuidedTourAnchorsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        publications.follow([this] {
            (void)anchors.entries();
            ++published;
        });
        // The observer has already run once when it began to follow. Resetting the count leaves
        // only real publications.
        published = 0;
    }

    ManualClock clock;
    ManualScheduler scheduler{clock};
    GuidedTourAnchors anchors{scheduler};
    Observer publications;
    int published = 0;
    // Only the addresses of these two matter, as keys for entries. The equal values are never
    // read, but distinct objects have distinct addresses.
    const int probeA = 0;
    const int probeB = 0;
};

} // namespace

TEST_F(GuidedTourAnchorsTest, SmallMovesPublishNothingAndLargerOnesReplaceTheEntry)
{
    const QRectF start(100, 4, 200, 32);
    struct Case {
        const char* name;
        Entry next;
        bool replaced;
    };
    // A change below half a point in position and size is dropped, and exactly half a point is
    // enough to replace. In the second row the top, right and bottom edges all move by 0.49, which
    // leaves the height as it was. A different anchor replaces the entry however small the move.
    const Case cases[] = {
        {"0.3 pt right", {Anchor::Notch, start.translated(0.3, 0)}, false},
        {"0.49 pt wider and lower", {Anchor::Notch, start.adjusted(0, 0.49, 0.49, 0.49)}, false},
        {"0.5 pt right", {Anchor::Notch, start.translated(0.5, 0)}, true},
        {"0.5 pt taller", {Anchor::Notch, start.adjusted(0, 0, 0, 0.5)}, true},
        {"0.6 pt left", {Anchor::Notch, start.translated(-0.6, 0)}, true},
        {"another anchor in place", {Anchor::NavigationRow, start.translated(0.1, 0)}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GuidedTourAnchors registry(scheduler);
        registry.setActive(true);
        registry.record(&probeA, Entry{Anchor::Notch, start});
        // Publishes the starting entry before the observer is attached, so that only the second
        // report can add to the count.
        scheduler.runDue();
        int changes = 0;
        Observer watch([&] {
            (void)registry.entries();
            ++changes;
        });
        registry.record(&probeA, c.next);
        scheduler.runDue();
        const Entry expected = c.replaced ? c.next : Entry{Anchor::Notch, start};
        EXPECT_EQ(registry.entries().value(&probeA), expected);
        // Unlike published, this count includes the observer's first run: 1 means nothing was
        // published and 2 means one publication.
        EXPECT_EQ(changes, c.replaced ? 2 : 1);
    }
}

TEST_F(GuidedTourAnchorsTest, TenReportsInOneTurnPublishOnce)
{
    anchors.setActive(true);
    int ids[10] = {};
    // The scheduler does not run between the rounds, so all 30 reports wait for the same flush and
    // the last one for each key wins.
    for (int turn = 0; turn < 3; ++turn) {
        for (int i = 0; i < 10; ++i)
            anchors.record(&ids[i], Entry{Anchor::Notch, QRectF(10 * i + turn, 0, 40, 30)});
        EXPECT_TRUE(anchors.isFlushScheduled());
        EXPECT_EQ(scheduler.pendingCount(), 1);
    }
    EXPECT_EQ(published, 0);
    scheduler.runDue();
    EXPECT_EQ(published, 1);
    EXPECT_EQ(anchors.entries().size(), 10);
    // Key 3 was last reported in round 2, at x 10 × 3 + 2 = 32.
    EXPECT_EQ(anchors.entries().value(&ids[3]).rect, QRectF(32, 0, 40, 30));
    // The same frames again change nothing.
    for (int i = 0; i < 10; ++i)
        anchors.record(&ids[i], Entry{Anchor::Notch, QRectF(10 * i + 2, 0, 40, 30)});
    scheduler.runDue();
    EXPECT_EQ(published, 1);
}

TEST_F(GuidedTourAnchorsTest, InactiveRegistryIgnoresFramesAndPausedOneHoldsThemUntilRemeasure)
{
    // Reported before the registry is active, so it is dropped and not kept for later.
    anchors.record(&probeA, Entry{Anchor::Notch, QRectF(0, 0, 50, 20)});
    scheduler.runDue();
    EXPECT_TRUE(anchors.entries().isEmpty());
    EXPECT_FALSE(anchors.isFlushScheduled());

    FakeProbe notch, row;
    notch.frame = Entry{Anchor::Notch, QRectF(760, 0, 400, 32)};
    row.frame = Entry{Anchor::NavigationRow, QRectF(690, 0, 540, 42)};
    anchors.addProbe(&notch);
    anchors.addProbe(&row);
    anchors.setActive(true);
    // Publishes both frames at once, in one publication and without waiting for the scheduler.
    anchors.remeasure();
    EXPECT_EQ(anchors.entries().size(), 2);
    EXPECT_EQ(published, 1);

    // The notch moves: removals are kept, nothing is published until the remeasure.
    anchors.setPaused(true);
    anchors.record(&row, std::nullopt);
    EXPECT_FALSE(anchors.isFlushScheduled());
    scheduler.runDue();
    EXPECT_EQ(published, 1);
    notch.frame = Entry{Anchor::Notch, QRectF(690, 0, 540, 200)};
    row.frame.reset();
    // Ends the pause and publishes the notch's new frame together with the row's removal, so
    // observers never see one without the other.
    anchors.remeasure();
    EXPECT_FALSE(anchors.isPaused());
    EXPECT_EQ(published, 2);
    ASSERT_EQ(anchors.entries().size(), 1);
    // Entries are keyed by the address the registry was given in addProbe, which is that of the
    // Probe base. The cast makes sure the same address is looked up.
    EXPECT_EQ(anchors.entries().value(static_cast<GuidedTourAnchors::Probe*>(&notch)), *notch.frame);
    // The flush queued by the remeasure finds nothing left to do.
    scheduler.runDue();
    EXPECT_EQ(published, 2);
    // The probes are locals and die before the registry, which must not keep pointers to them.
    anchors.removeProbe(&notch);
    anchors.removeProbe(&row);
}

TEST_F(GuidedTourAnchorsTest, DeactivateWithAFlushQueuedLeavesNothing)
{
    anchors.setActive(true);
    anchors.record(&probeA, Entry{Anchor::Notch, QRectF(0, 0, 50, 20)});
    ASSERT_TRUE(anchors.isFlushScheduled());
    anchors.deactivate();
    // Runs whatever is still queued, to show that a flush from before the deactivation brings
    // nothing back.
    scheduler.runDue();
    EXPECT_FALSE(anchors.isActive());
    EXPECT_TRUE(anchors.entries().isEmpty());
    EXPECT_EQ(published, 0);
    // A remeasure of an inactive registry does nothing either.
    anchors.remeasure();
    EXPECT_TRUE(anchors.entries().isEmpty());
}

TEST_F(GuidedTourAnchorsTest, LookupFindsTheAnchorWhoseCentreIsOnTheDisplay)
{
    const QRectF left(0, 0, 1920, 1080), right(1920, 0, 1280, 800);
    anchors.setActive(true);
    // The centres decide: this one is at x 960, on the left display, and the next at x 2560, on
    // the right.
    anchors.record(&probeA, Entry{Anchor::Notch, QRectF(760, 0, 400, 32)});
    anchors.record(&probeB, Entry{Anchor::Notch, QRectF(2360, 0, 400, 32)});
    int thin = 0;
    // Its centre at x 2000.5 does lie on the right display, so it is the width of 1 that keeps it
    // from being found.
    anchors.record(&thin, Entry{Anchor::SettingsButton, QRectF(2000, 10, 1, 26)});
    scheduler.runDue();
    EXPECT_EQ(anchors.rect(Anchor::Notch, left), QRectF(760, 0, 400, 32));
    EXPECT_EQ(anchors.rect(Anchor::Notch, right), QRectF(2360, 0, 400, 32));
    // 1 pt wide: kept but never found.
    EXPECT_EQ(anchors.entries().size(), 3);
    EXPECT_EQ(anchors.rect(Anchor::SettingsButton, right), std::nullopt);
    EXPECT_EQ(anchors.rect(Anchor::NavigationRow, left), std::nullopt);
}

TEST_F(GuidedTourAnchorsTest, ProbeFollowsItsWidgetOnlyWhileATourRuns)
{
    QWidget window;
    window.setGeometry(100, 50, 600, 300);
    auto* container = new QWidget(&window);
    container->setGeometry(20, 10, 500, 200);
    auto* marked = new QWidget(container);
    marked->setGeometry(30, 5, 120, 40);
    auto* probe = new GuidedTourAnchorProbe(marked, Anchor::SettingsButton, anchors);
    window.show();
    // The widget is visible by now, but with no tour running the probe does not follow it.
    scheduler.runDue();
    EXPECT_FALSE(probe->isFollowing());
    EXPECT_TRUE(anchors.entries().isEmpty());

    anchors.setActive(true);
    // Activation reaches probes that already exist. The frame itself arrives with the next flush.
    EXPECT_TRUE(probe->isFollowing());
    scheduler.runDue();
    // The expected origin is mapped from the widget and not computed, since the window system may
    // place the window elsewhere than asked.
    const QPoint origin = marked->mapToGlobal(QPoint(0, 0));
    ASSERT_EQ(anchors.entries().size(), 1);
    EXPECT_EQ(anchors.entries().begin()->rect, QRectF(origin, QSizeF(120, 40)));
    EXPECT_EQ(anchors.entries().begin()->anchor, Anchor::SettingsButton);

    // A widget above it moves: the frame follows.
    container->move(60, 10);
    scheduler.runDue();
    EXPECT_EQ(anchors.entries().begin()->rect.topLeft(), QPointF(origin + QPoint(40, 0)));

    // Paused: moves are not recorded; the remeasure catches up.
    anchors.setPaused(true);
    marked->resize(200, 40);
    scheduler.runDue();
    EXPECT_EQ(anchors.entries().begin()->rect.width(), 120);
    // The new width is there without running the scheduler, and the pause is over, so the steps
    // below are followed again.
    anchors.remeasure();
    EXPECT_EQ(anchors.entries().begin()->rect.width(), 200);

    // Hidden above, or reparented out of any window: removed.
    container->hide();
    scheduler.runDue();
    EXPECT_TRUE(anchors.entries().isEmpty());
    container->show();
    scheduler.runDue();
    EXPECT_EQ(anchors.entries().size(), 1);
    marked->setParent(nullptr);
    scheduler.runDue();
    EXPECT_TRUE(anchors.entries().isEmpty());
    marked->setParent(container);
    // Qt hides a widget when its parent changes, so putting it back is not enough: it must be
    // shown again to be recorded.
    marked->show();
    scheduler.runDue();
    EXPECT_EQ(anchors.entries().size(), 1);

    // The element goes away with its widget.
    delete marked;
    scheduler.runDue();
    EXPECT_TRUE(anchors.entries().isEmpty());

    // After the tour no widget is followed.
    auto* other = new QWidget(&window);
    auto* otherProbe = new GuidedTourAnchorProbe(other, Anchor::Notch, anchors);
    other->show();
    scheduler.runDue();
    EXPECT_EQ(anchors.entries().size(), 1);
    anchors.deactivate();
    EXPECT_FALSE(otherProbe->isFollowing());
    other->move(5, 5);
    scheduler.runDue();
    EXPECT_TRUE(anchors.entries().isEmpty());
    // Nothing is even queued: after the tour a move costs no work.
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

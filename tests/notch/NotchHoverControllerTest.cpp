/*
 * Drives the hover controller on a manual clock and checks when entering, leaving or pressing
 * opens or closes the notch. The fixture plays the view: the controller reads conditions through
 * its callbacks and acts by calling expand and collapse, which flip the expanded flag and count
 * calls. Time passes only through the scheduler, so most tests step to just before a deadline and
 * then just past it. A tucked notch takes another path, where the pointer is polled at the top
 * edge.
 */
#include "notch/NotchHoverController.h"
#include "platform/Clock.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

// A notch view on the manual clock: open or closed, with switches for every condition hover reads.
struct HoverFixture {
    ManualClock clock;
    ManualScheduler scheduler{clock};
    NotchInteractionController interaction;
    bool expanded = false;
    double delay = 0.3;
    bool lockHidden = true;
    bool picking = false;
    bool fileDrag = false;
    bool tucked = false;
    int expands = 0;
    int collapses = 0;
    int edgeWatches = 0;
    QPointF pointer{500, 0};
    // Declared last because it takes the interaction state, clock and scheduler declared above.
    // The callbacks capture this, so a fixture must not be copied or moved.
    NotchHoverController hover{interaction, clock, scheduler, view()};

    NotchHoverController::View view()
    {
        NotchHoverController::View v;
        v.isExpanded = [this] { return expanded; };
        v.expand = [this] {
            expanded = true;
            ++expands;
        };
        v.collapse = [this] {
            expanded = false;
            ++collapses;
        };
        v.hoverOpenDelay = [this] { return delay; };
        v.isLockScreenHidden = [this] { return lockHidden; };
        v.isColorPicking = [this] { return picking; };
        v.isFileDragInProgress = [this] { return fileDrag; };
        v.isTrayDragOutActive = [] { return false; };
        v.isHiddenForFullScreen = [] { return false; };
        v.isClosedNotchTucked = [this] { return tucked; };
        v.playHoverHaptic = [] {};
        // The count shows that the edge watch asked for its area. The rectangle spans x 346 to 654
        // and y 0 to 40, so the default pointer at (500, 0) is inside it.
        v.edgePeekRect = [this] {
            ++edgeWatches;
            return std::optional<QRectF>(QRectF(346, 0, 308, 40));
        };
        v.pointerLocation = [this] { return pointer; };
        return v;
    }
    void advance(double seconds) { scheduler.advance(seconds); }
};

} // namespace

TEST(NotchHover, OpensAfterTheHoverDelay)
{
    HoverFixture f;
    f.hover.handleHover(true);
    // Hovering is set on entry; only the opening waits for the delay.
    EXPECT_TRUE(f.interaction.isHovering());
    f.advance(0.29);
    EXPECT_FALSE(f.expanded);
    f.advance(0.02);
    EXPECT_TRUE(f.expanded);
    EXPECT_TRUE(f.interaction.isHovering()) << "hover stays on while open";
}

TEST(NotchHover, ZeroOrNegativeDelayOpensAfterOneTurn)
{
    for (double delay : {0.0, -1.0}) {
        HoverFixture f;
        f.delay = delay;
        f.hover.handleHover(true);
        EXPECT_FALSE(f.expanded);
        // Runs what is due without moving the clock, which shows that the open is queued rather
        // than made inside handleHover.
        f.scheduler.runDue();
        EXPECT_TRUE(f.expanded) << delay;
    }
}

TEST(NotchHover, LeavingBeforeTheDelayCancelsTheOpenAndClearsHover)
{
    HoverFixture f;
    f.hover.handleHover(true);
    f.advance(0.2);
    f.hover.handleHover(false);
    // Hover is not dropped on leaving but 0.1 s later, at 0.3 s on the clock. That is also when
    // the open would have been due, so the last check proves it was cancelled.
    EXPECT_TRUE(f.interaction.isHovering());
    f.advance(0.1);
    EXPECT_FALSE(f.interaction.isHovering());
    f.advance(1);
    EXPECT_EQ(f.expands, 0);
}

TEST(NotchHover, ConditionsThatStartDuringTheDelayPreventTheOpen)
{
    for (int which = 0; which < 3; ++which) {
        HoverFixture f;
        f.hover.handleHover(true);
        f.advance(0.1);
        // The conditions are changed directly, without telling the controller, so it has to read
        // them again when the delay ends.
        if (which == 0)
            f.picking = true;
        else if (which == 1)
            f.fileDrag = true;
        else
            f.lockHidden = false;
        f.advance(1);
        EXPECT_FALSE(f.expanded) << which;
    }
}

TEST(NotchHover, OpenNotchClosesAfterTheCollapseDelay)
{
    struct Case {
        std::optional<StripInteraction> kind;
        double closesAfter;
    };
    // After no strip interaction the close takes 0.1 s; a recent press or scroll lengthens it.
    const Case cases[] = {
        {std::nullopt, 0.1}, {StripInteraction::PressEnded, 0.6}, {StripInteraction::Scrolled, 0.45}};
    for (const Case& k : cases) {
        HoverFixture f;
        f.expanded = true;
        f.interaction.isHovering.set(true);
        if (k.kind) {
            f.hover.handleStripInteraction(*k.kind);
            // Half a second keeps the interaction recent enough to count. The close is still timed
            // from the leave below: for PressEnded the notch is open 0.59 s after leaving, which
            // is 1.09 s after the press.
            f.advance(0.5);
        }
        f.hover.handleHover(false);
        f.advance(k.closesAfter - 0.01);
        EXPECT_TRUE(f.expanded);
        f.advance(0.02);
        EXPECT_FALSE(f.expanded);
        EXPECT_FALSE(f.interaction.isHovering());
    }
}

TEST(NotchHover, ComingBackDuringTheCloseDelayKeepsItOpen)
{
    HoverFixture f;
    f.expanded = true;
    f.hover.handleHover(false);
    // Half of the 0.1 s close delay; the return has to cancel the close already scheduled.
    f.advance(0.05);
    f.hover.handleHover(true);
    f.advance(1);
    EXPECT_TRUE(f.expanded);
    EXPECT_TRUE(f.interaction.isHovering());
}

TEST(NotchHover, HeldOpenNotchSchedulesNothingOnLeave)
{
    HoverFixture f;
    f.expanded = true;
    f.interaction.isEditingCoins.set(true);
    f.hover.handleHover(false);
    EXPECT_FALSE(f.hover.hasPendingWork());
    f.interaction.isEditingCoins.set(false);
    f.interaction.isHoveringList = true;
    f.hover.handleHover(false);
    f.advance(1);
    EXPECT_TRUE(f.expanded) << "a hovered list keeps the notch open";
}

TEST(NotchHover, PressEndedClosesOnlyWithThePointerOutside)
{
    HoverFixture f;
    f.expanded = true;
    f.hover.handleStripInteraction(StripInteraction::PressBegan);
    EXPECT_TRUE(f.interaction.isPressingInside);
    f.hover.handleHover(true);
    f.hover.handleStripInteraction(StripInteraction::PressEnded);
    f.advance(1);
    // The release comes while the pointer is inside, so no close may follow however long the test
    // waits.
    EXPECT_TRUE(f.expanded) << "pointer inside";

    f.hover.handleHover(false);
    f.hover.handleStripInteraction(StripInteraction::PressEnded);
    // The release outside starts its own close after 0.6 s, checked at 0.59 s and 0.61 s.
    f.advance(0.59);
    EXPECT_TRUE(f.expanded);
    f.advance(0.02);
    EXPECT_FALSE(f.expanded);
}

TEST(NotchHover, CompactMusicControlsPauseTheOpen)
{
    HoverFixture f;
    f.hover.handleHover(true);
    f.advance(0.2);
    // At 0.2 s of the 0.3 s delay the pointer moves onto the artwork. The elapsed part is dropped,
    // not kept for later.
    f.hover.setHoveringCompactMusicArtwork(true);
    f.advance(1);
    EXPECT_FALSE(f.expanded);
    f.hover.setHoveringCompactMusicArtwork(false);
    f.advance(0.29);
    EXPECT_FALSE(f.expanded) << "the full delay starts again";
    f.advance(0.02);
    EXPECT_TRUE(f.expanded);
}

TEST(NotchHover, LockScreenAndCooldownOnlyRecordThePointer)
{
    HoverFixture f;
    f.lockHidden = false;
    f.hover.handleHover(true);
    EXPECT_TRUE(f.interaction.isPointerInside);
    EXPECT_FALSE(f.interaction.isHovering());

    f.lockHidden = true;
    f.interaction.isHovering.set(true);
    f.interaction.fileDropCooldownUntil.set(f.clock.now().addMSecs(1200));
    f.hover.handleHover(true);
    // Hover was switched on by hand just before; entering during the cool-down clears it instead
    // of leaving it as it was.
    EXPECT_FALSE(f.interaction.isHovering());
    f.advance(1);
    EXPECT_FALSE(f.expanded);
    f.advance(0.3);
    // The clock is now at 1.3 s, past the 1.2 s cool-down, and a new entry starts the usual 0.3 s
    // delay.
    f.hover.handleHover(true);
    f.advance(0.31);
    EXPECT_TRUE(f.expanded) << "after the cool-down hover opens again";
}

TEST(NotchHover, TuckedNotchWatchesTheEdgeInsteadOfHovering)
{
    HoverFixture f;
    f.tucked = true;
    f.hover.handleHover(true);
    EXPECT_EQ(f.edgeWatches, 1);
    EXPECT_FALSE(f.interaction.isHovering());
}

TEST(NotchHover, OutputPickerClosingWithThePointerOutsideClosesAtOnce)
{
    HoverFixture f;
    f.expanded = true;
    f.interaction.isPointerInside = true;
    f.hover.collapseAfterOutputPicker();
    EXPECT_TRUE(f.expanded);
    f.interaction.isPointerInside = false;
    // A hovered list would hold the notch open on an ordinary leave. Here it must not, and the
    // flag is cleared so that it cannot hold a later one.
    f.interaction.isHoveringList = true;
    f.hover.collapseAfterOutputPicker();
    EXPECT_FALSE(f.expanded);
    EXPECT_FALSE(f.interaction.isHoveringList);
}

TEST(NotchHover, TuckedNotchLiftsAfterRestingAtTheTopEdge)
{
    HoverFixture f;
    f.tucked = true;
    f.hover.handleHover(true); // the pointer is at the edge at the first poll: the count starts there
    f.scheduler.advance(0.56);
    EXPECT_FALSE(f.interaction.isHovering()) << "0.56 s is not enough";
    f.scheduler.advance(0.04);
    EXPECT_TRUE(f.interaction.isHovering()) << "0.6 s at the edge lifts the notch";
    // The watch has to stop itself after lifting, or it would keep polling.
    EXPECT_FALSE(f.hover.hasPendingWork());
    EXPECT_FALSE(f.expanded) << "lifted, not opened";

    HoverFixture g;
    g.tucked = true;
    g.hover.handleHover(true);
    g.scheduler.advance(0.4);
    g.pointer = {513, 0}; // 13 points sideways restarts the count
    // The two waits add up to 0.8 s, more than the 0.6 s needed, so staying down proves that the
    // sideways move restarted the count.
    g.scheduler.advance(0.4);
    EXPECT_FALSE(g.interaction.isHovering());
    g.pointer = {513, 3}; // three points below the edge resets it
    g.scheduler.advance(0.08);
    g.pointer = {513, 0};
    g.scheduler.advance(0.56);
    EXPECT_FALSE(g.interaction.isHovering());
    // Brings the rest at the edge to 0.64 s since the pointer came back to y 0.
    g.scheduler.advance(0.08);
    EXPECT_TRUE(g.interaction.isHovering());

    HoverFixture h;
    h.tucked = true;
    h.hover.handleHover(true);
    // The rectangle ends at y 40, so y 60 is below it.
    h.pointer = {500, 60}; // out of the rectangle: the watch ends
    h.scheduler.advance(0.05);
    EXPECT_FALSE(h.hover.hasPendingWork());
}

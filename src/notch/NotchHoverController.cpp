/*
 * Turns pointer reports, strip presses and compact-music hovers into opening or closing the notch.
 * Delayed steps go through one slot of pending work, so starting one replaces the one before, be
 * it an open, a close or an edge-peek poll. Opening runs from handleHover through
 * scheduleHoverOpen to openFromHover; closing runs through collapseAfterExit or
 * collapseAfterPress. The delayed steps check the shared state again when they run, since it may
 * have changed during the wait.
 */
#include "notch/NotchHoverController.h"

#include "notch/NotchHitTesting.h"
#include "platform/Clock.h"

#include <cmath>

namespace lumrik {

// A null slot falls back to this object's own member, so the stored pointers may aim into the
// object itself and its address must not change. Slots that are passed in must outlive it.
NotchHoverController::NotchHoverController(NotchInteractionController& interaction, Clock& clock,
                                           Scheduler& scheduler, View view, NotchHoverSlots slots)
    : m_interaction(interaction), m_clock(clock), m_scheduler(scheduler), m_view(std::move(view)),
      m_pending(slots.pendingWork ? slots.pendingWork : &m_ownPending),
      m_isHoveringArtwork(slots.isHoveringCompactMusicArtwork ? slots.isHoveringCompactMusicArtwork
                                                              : &m_ownHoveringArtwork),
      m_isHoveringPlaybackControl(slots.isHoveringCompactMusicPlaybackControl
                                      ? slots.isHoveringCompactMusicPlaybackControl
                                      : &m_ownHoveringPlaybackControl)
{}

void NotchHoverController::startPendingWork(double delay, std::function<void()> task)
{
    m_pending->cancel();
    *m_pending = ScheduledTask(m_scheduler, m_scheduler.schedule(std::max(delay, 0.0), std::move(task)));
}

bool NotchHoverController::isClosedFileDragTargeted() const
{
    return !m_view.isExpanded() && m_interaction.isFileDragTargeted();
}

void NotchHoverController::handleHover(bool hovering)
{
    // Recorded before the early returns below, because collapseAfterPress and
    // collapseAfterOutputPicker read it later.
    m_interaction.isPointerInside = hovering;
    if (m_interaction.colorPickHoverWatch) {
        m_interaction.colorPickHoverWatch->stop();
        m_interaction.colorPickHoverWatch.reset();
    }
    // This return leaves pending work running, unlike the two below that cancel it.
    if (isClosedFileDragTargeted() || !m_view.isLockScreenHidden())
        return;
    const bool open = m_view.isExpanded();
    if (m_interaction.isGuidedTourActive() || m_view.isTrayDragOutActive() ||
        (hovering && !open && m_view.isFileDragInProgress())) {
        cancelPendingWork();
        return;
    }
    // The cool-down is compared with the clock's date and time, not with the uptime used for
    // delays. While it lasts, even an entering pointer leaves the hover state off.
    const auto cooldown = m_interaction.fileDropCooldownUntil();
    if (cooldown && m_clock.now() < *cooldown) {
        cancelPendingWork();
        m_interaction.isHovering.set(false);
        return;
    }
    // Entering thereby stops a pending close, and leaving stops a pending open or edge-peek poll.
    cancelPendingWork();

    if (hovering) {
        // A tucked notch does not enter the hover state yet; pollEdgePeek sets it after the dwell.
        if (!open && m_view.isClosedNotchTucked()) {
            startEdgePeekWatch();
            return;
        }
        m_interaction.isHovering.set(true);
        if (!open) {
            m_view.playHoverHaptic();
            if (!m_view.isHiddenForFullScreen())
                scheduleHoverOpen();
        }
        return;
    }

    // Set directly instead of through the setters: isHovering is still true here, so their call to
    // scheduleHoverOpen could start an open for a pointer that has just left.
    m_isHoveringArtwork->set(false);
    m_isHoveringPlaybackControl->set(false);
    if (m_interaction.holdsOpen())
        return;
    // An open notch left 0.3 s after a scroll waits 0.45 s; a closed one waits 0.1 s whatever came
    // before.
    const double delay = open ? m_interaction.collapseDelay(m_clock.uptime()) : kClosedExitDelay;
    startPendingWork(delay, [this] { collapseAfterExit(); });
}

void NotchHoverController::startEdgePeekWatch()
{
    const auto rect = m_view.edgePeekRect();
    if (!rect)
        return;
    pollEdgePeek({*rect}, true);
}

void NotchHoverController::pollEdgePeek(EdgePeek peek, bool first)
{
    const QPointF p = m_view.pointerLocation();
    const double t = m_clock.uptime();
    // Outside the rectangle the watch ends without another poll, and it takes a new call of
    // startEdgePeekWatch to resume.
    if (!NotchHitTesting::contains(peek.rect, p))
        return;
    const bool atEdge = p.y() - peek.rect.top() <= 2;
    // The first poll has no earlier position to compare with: a pointer already at the edge starts
    // its dwell now, any other counts as away.
    if (first) {
        peek.wasAway = !atEdge;
        peek.anchorX = atEdge ? p.x() : 0;
        peek.anchorTime = atEdge ? t : 0;
    } else if (!atEdge) {
        peek.wasAway = true;
        peek.anchorX = peek.anchorTime = 0;
    } else if (!peek.wasAway && std::abs(p.x() - peek.anchorX) <= 12) {
        if (t - peek.anchorTime >= kEdgePeekDwell) {
            if (!m_view.isExpanded() && m_view.isClosedNotchTucked()) {
                m_interaction.isHovering.set(true);
                m_view.playHoverHaptic();
            }
            return;
        }
    } else {
        peek.anchorX = p.x();
        peek.anchorTime = t;
        peek.wasAway = false;
    }
    // The lambda carries its own copy of peek, which is how the anchor passes from poll to poll.
    // Using the shared slot lets cancelPendingWork end the watch.
    startPendingWork(kEdgePeekInterval, [this, peek] { pollEdgePeek(peek, false); });
}

void NotchHoverController::scheduleHoverOpen()
{
    if (m_view.isExpanded() || m_interaction.isGuidedTourActive() || m_view.isColorPicking() ||
        !m_interaction.isHovering() || m_view.isHiddenForFullScreen() || m_view.isFileDragInProgress() ||
        isClosedFileDragTargeted() || isHoveringCompactMusicArtwork() ||
        isHoveringCompactMusicPlaybackControl())
        return;
    // One turn of the event loop first, then the delay (none when it is zero or less).
    startPendingWork(0, [this] {
        // Read in the later turn, so a change made meanwhile counts. The second wait takes the
        // same slot, so one cancel stops either stage.
        const double delay = m_view.hoverOpenDelay();
        if (delay > 0)
            startPendingWork(delay, [this] { openFromHover(); });
        else
            openFromHover();
    });
}

void NotchHoverController::openFromHover()
{
    // Repeats the conditions of scheduleHoverOpen because they may have changed during the delay,
    // and also requires the lock screen to be hidden.
    if (m_view.isExpanded() || m_interaction.isGuidedTourActive() || m_view.isColorPicking() ||
        !m_interaction.isHovering() || isClosedFileDragTargeted() || m_view.isFileDragInProgress() ||
        isHoveringCompactMusicArtwork() || isHoveringCompactMusicPlaybackControl() ||
        m_view.isHiddenForFullScreen() || !m_view.isLockScreenHidden())
        return;
    m_view.expand();
}

void NotchHoverController::closeHovering()
{
    m_interaction.isHovering.set(false);
    m_view.collapse();
}

void NotchHoverController::collapseAfterExit()
{
    // Returning here leaves isHovering on, so the notch keeps its hover state while a list, the
    // sidebar or an editor is in use.
    if (m_interaction.isHoveringList || m_interaction.isHoveringSidebar || m_interaction.holdsOpen() ||
        m_interaction.isGuidedTourActive() || m_view.isTrayDragOutActive())
        return;
    if (m_view.isExpanded())
        closeHovering();
    else
        m_interaction.isHovering.set(false);
}

void NotchHoverController::compactMusicHoverChanged(bool hovering)
{
    if (m_view.isExpanded())
        return;
    // Resting on a music element holds back the open; leaving it starts the whole delay again,
    // provided the other element is not hovered.
    if (hovering)
        cancelPendingWork();
    else
        scheduleHoverOpen();
}

void NotchHoverController::setHoveringCompactMusicArtwork(bool hovering)
{
    // The flag must change before the call below, since scheduleHoverOpen reads it and would
    // refuse to open on a stale true.
    m_isHoveringArtwork->set(hovering);
    compactMusicHoverChanged(hovering);
}

void NotchHoverController::setHoveringCompactMusicPlaybackControl(bool hovering)
{
    m_isHoveringPlaybackControl->set(hovering);
    compactMusicHoverChanged(hovering);
}

void NotchHoverController::handleStripInteraction(StripInteraction kind)
{
    const double now = m_clock.uptime();
    if (kind == StripInteraction::PressBegan)
        m_interaction.isPressingInside = true;
    else if (kind == StripInteraction::PressEnded)
        m_interaction.isPressingInside = false;
    m_interaction.lastInteractionAt = now;
    m_interaction.lastInteractionKind = kind;
    // A scroll only leaves its time and kind for collapseDelay; pending work carries on.
    if (kind == StripInteraction::Scrolled)
        return;
    // A new press stops a close that is waiting, and no close after a press is scheduled until the
    // press ends.
    cancelPendingWork();
    if (kind == StripInteraction::PressEnded)
        startPendingWork(kPressCloseDelay, [this] { collapseAfterPress(); });
}

void NotchHoverController::collapseAfterPress()
{
    if (m_interaction.holdsOpen() || m_interaction.isGuidedTourActive() || m_view.isTrayDragOutActive())
        return;
    if (m_view.isExpanded() && !m_interaction.isPointerInside && !m_interaction.isHoveringList &&
        !m_interaction.isHoveringSidebar && m_view.isLockScreenHidden())
        closeHovering();
}

void NotchHoverController::collapseAfterOutputPicker()
{
    // Tests the two editors one by one instead of calling holdsOpen, so a held press or the
    // picker's own flag does not block this close. List hover does not block it either and is
    // cleared below.
    if (m_interaction.isPointerInside || !m_view.isExpanded() || m_interaction.isHoveringSidebar ||
        m_interaction.isEditingNavigation() || m_interaction.isEditingCoins() ||
        m_interaction.isGuidedTourActive() || m_view.isTrayDragOutActive() || !m_view.isLockScreenHidden())
        return;
    cancelPendingWork();
    m_interaction.isHovering.set(false);
    m_interaction.isHoveringList = false;
    m_view.collapse();
}

} // namespace lumrik

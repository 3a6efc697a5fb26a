#pragma once

#include "notch/NotchInteractionController.h"
#include "platform/Scheduler.h"

#include <functional>

namespace lumrik {

class Clock;

// Hover open and close of one notch: opens the closed notch after the hover delay, closes the open one
// shortly after the pointer leaves unless something holds it open, and closes it after a press on a strip
// ends outside. Holds the notch view's one slot of pending hover work. GUI thread only.
class NotchHoverController {
public:
    // What the controller reads of and does to its notch view; every member must be set.
    struct View {
        std::function<bool()> isExpanded;
        // Open and close the notch (the view animates them).
        std::function<void()> expand;
        std::function<void()> collapse;
        std::function<double()> hoverOpenDelay;
        std::function<bool()> isLockScreenHidden;
        std::function<bool()> isColorPicking;
        std::function<bool()> isFileDragInProgress;
        std::function<bool()> isTrayDragOutActive;
        std::function<bool()> isHiddenForFullScreen;
        std::function<bool()> isClosedNotchTucked;
        std::function<void()> playHoverHaptic;
        // Starts watching the top edge of a tucked notch (may do nothing).
        std::function<void()> startEdgePeekWatch;
    };

    NotchHoverController(NotchInteractionController& interaction, Clock& clock, Scheduler& scheduler,
                         View view);

    void handleHover(bool hovering);
    void scheduleHoverOpen();
    void openFromHover();
    void collapseAfterExit();
    void setHoveringCompactMusicArtwork(bool hovering);
    void setHoveringCompactMusicPlaybackControl(bool hovering);
    void handleStripInteraction(StripInteraction kind);
    void collapseAfterPress();
    void collapseAfterOutputPicker();

    // Cancels the pending hover work (the file drop and colour pick do this too).
    void cancelPendingWork() { m_pending.cancel(); }
    // Runs task after delay as the one pending hover work, cancelling the one before.
    void startPendingWork(double delay, std::function<void()> task);
    bool hasPendingWork() const { return m_pending.isPending(); }

    bool isHoveringCompactMusicArtwork() const { return m_isHoveringArtwork; }
    bool isHoveringCompactMusicPlaybackControl() const { return m_isHoveringPlaybackControl; }

    static constexpr double kClosedExitDelay = 0.1;
    static constexpr double kPressCloseDelay = 0.6;

private:
    bool isClosedFileDragTargeted() const;
    void compactMusicHoverChanged(bool hovering);
    void closeHovering();

    NotchInteractionController& m_interaction;
    Clock& m_clock;
    Scheduler& m_scheduler;
    View m_view;
    ScheduledTask m_pending;
    bool m_isHoveringArtwork = false;
    bool m_isHoveringPlaybackControl = false;
};

} // namespace lumrik

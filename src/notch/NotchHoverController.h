#pragma once

#include "notch/NotchInteractionController.h"
#include "platform/Scheduler.h"

#include <QPointF>
#include <QRectF>

#include <functional>
#include <optional>

namespace lumrik {

class Clock;

// Where the hover state that the notch view shares lives: its one slot of pending hover work and the two
// compact-music hover flags. Empty members keep them inside the hover controller.
struct NotchHoverSlots {
    ScheduledTask* pendingWork = nullptr;
    Observed<bool>* isHoveringCompactMusicArtwork = nullptr;
    Observed<bool>* isHoveringCompactMusicPlaybackControl = nullptr;
};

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
        // Where a tucked notch peeks out (top-left coordinates, its top edge at the display's top), or
        // nothing when the display is gone; and the pointer in the same coordinates.
        std::function<std::optional<QRectF>()> edgePeekRect;
        std::function<QPointF()> pointerLocation;
    };

    NotchHoverController(NotchInteractionController& interaction, Clock& clock, Scheduler& scheduler,
                         View view, NotchHoverSlots slots = {});

    void handleHover(bool hovering);
    void scheduleHoverOpen();
    void openFromHover();
    void collapseAfterExit();
    void setHoveringCompactMusicArtwork(bool hovering);
    void setHoveringCompactMusicPlaybackControl(bool hovering);
    void handleStripInteraction(StripInteraction kind);
    void collapseAfterPress();
    void collapseAfterOutputPicker();
    // Polls the pointer while it stays in the peek rectangle: resting 0.6 s at the top edge lifts the
    // tucked notch into the hover state.
    void startEdgePeekWatch();

    // Cancels the pending hover work (the file drop and colour pick do this too).
    void cancelPendingWork() { m_pending->cancel(); }
    // Runs task after delay as the one pending hover work, cancelling the one before.
    void startPendingWork(double delay, std::function<void()> task);
    bool hasPendingWork() const { return m_pending->isPending(); }

    bool isHoveringCompactMusicArtwork() const { return m_isHoveringArtwork->peek(); }
    bool isHoveringCompactMusicPlaybackControl() const { return m_isHoveringPlaybackControl->peek(); }

    static constexpr double kClosedExitDelay = 0.1;
    static constexpr double kPressCloseDelay = 0.6;
    static constexpr double kEdgePeekInterval = 0.04;
    static constexpr double kEdgePeekDwell = 0.6;

private:
    bool isClosedFileDragTargeted() const;
    void compactMusicHoverChanged(bool hovering);
    void closeHovering();
    struct EdgePeek {
        QRectF rect;
        bool wasAway = false;
        double anchorX = 0;
        double anchorTime = 0;
    };
    void pollEdgePeek(EdgePeek peek, bool first);

    NotchInteractionController& m_interaction;
    Clock& m_clock;
    Scheduler& m_scheduler;
    View m_view;
    ObservationRegistrar m_registrar;
    ScheduledTask m_ownPending;
    Observed<bool> m_ownHoveringArtwork{m_registrar, false};
    Observed<bool> m_ownHoveringPlaybackControl{m_registrar, false};
    ScheduledTask* m_pending;
    Observed<bool>* m_isHoveringArtwork;
    Observed<bool>* m_isHoveringPlaybackControl;
};

} // namespace lumrik

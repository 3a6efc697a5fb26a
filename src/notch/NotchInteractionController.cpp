/*
 * Derives from the recorded strip and editor state how long closing waits and whether it must hold
 * off.
 */
#include "notch/NotchInteractionController.h"

namespace lumrik {

double NotchInteractionController::collapseDelay(double now) const
{
    if (!lastInteractionAt)
        return 0.1;
    const double elapsed = now - *lastInteractionAt;
    // Both ends of the window count: 0.5 s after a scroll gives 0.45, after a press 0.6. A record
    // later than now gives the short delay.
    if (elapsed >= 0 && elapsed <= 1.0)
        return lastInteractionKind == StripInteraction::Scrolled ? 0.45 : 0.6;
    return 0.1;
}

bool NotchInteractionController::holdsOpen() const
{
    return isEditingNavigation() || isEditingCoins() || isPressingInside || isChoosingAudioOutput();
}

void NotchInteractionController::clearFileDrag()
{
    isFileDragTargeted.set(false);
    isFileDragApproaching.set(false);
    isTrayDropTargeted.set(false);
    isAirDropTargeted.set(false);
}

} // namespace lumrik

/*
 * Returns at the first watched value that differs, so a render that changes several of them still
 * gets one animation. The stored animations come from this newer render; previous supplies only
 * values to compare.
 */
#include "notch/NotchPlacementMotion.h"

namespace lumrik {

std::optional<NotchAnimation> NotchPlacementMotion::animation(const NotchPlacementMotion& previous) const
{
    // Tested first, so opening with a new openNotchWidth runs on presentationMotion, not
    // pointerSpring.
    if (presentation != previous.presentation)
        return presentationMotion;
    if (isCompactFileDropVisible != previous.isCompactFileDropVisible)
        return fileDropSpring();
    if (isPeekingForFile != previous.isPeekingForFile)
        return fileDropSpring();
    if (closedHasContent != previous.closedHasContent)
        return contentWidthAnimation;
    if (openNotchWidth != previous.openNotchWidth)
        return pointerSpring;
    if (closedContentWidth != previous.closedContentWidth)
        return pointerSpring;
    if (lockPhase != previous.lockPhase)
        return lockMorph;
    if (lockPresentation != previous.lockPresentation)
        return lockMorph;
    return std::nullopt;
}

} // namespace lumrik

#pragma once

#include "common/NotchAnimation.h"
#include "notch/LockScreenPhase.h"
#include "notch/NotchPresentation.h"

#include <optional>

namespace lumrik {

// Binds each kind of change of the notch to the animation that moves the notch for it. Built by the root
// view on every render; comparing two renders tells which animation carries the change between them.
struct NotchPlacementMotion {
    NotchPresentation presentation = NotchPresentation::Collapsed;
    NotchAnimation presentationMotion;
    bool isCompactFileDropVisible = false;
    bool isPeekingForFile = false;
    bool closedHasContent = false;
    NotchAnimation contentWidthAnimation;
    std::optional<double> openNotchWidth;
    double closedContentWidth = 0;
    NotchAnimation pointerSpring;
    LockScreenPhase lockPhase;
    LockScreenPresentation lockPresentation = LockScreenPresentation::Island;
    NotchAnimation lockMorph;

    // The spring of the compact file-drop chooser and of the approach widening.
    static NotchAnimation fileDropSpring() { return NotchAnimation::spring(0.32, 0.88, 0); }

    // The animation for the change from previous to this render: the binding closest to the content
    // whose watched value changed wins (presentation, file-drop chooser, file peek, closed content, open
    // width, closed content width, lock phase, lock presentation); none when nothing watched changed.
    std::optional<NotchAnimation> animation(const NotchPlacementMotion& previous) const;
};

} // namespace lumrik

#pragma once

#include "onboarding/GuidedTourMotion.h"
#include "onboarding/GuidedTourPlacement.h"

#include <functional>

namespace lumrik {

// One display's overlay as the tour controller drives it: every display is dimmed while a tour runs, and the
// tour's display also shows the spotlight and the card. The views implement it; tests use a fake.
class GuidedTourOverlayHost {
public:
    virtual ~GuidedTourOverlayHost() = default;

    // Fades in over its display, without taking the keyboard.
    virtual void show() = 0;
    // Moves the spotlight and the card (overlay coordinates: the display's top-left is the origin).
    virtual void apply(const GuidedTourPlacement& placement, const GuidedTourTransition& transition) = 0;
    // Takes no more clicks or keys and fades out; the controller destroys it once the fade is over.
    virtual void close() = 0;

    // What the user asked for on this overlay (its keys and the card's buttons), set by the controller:
    // the next stop (the end on the last one), the stop before, the end, the settings window.
    std::function<void()> onNext;
    std::function<void()> onBack;
    std::function<void()> onEnd;
    std::function<void()> onOpenSettings;
};

} // namespace lumrik

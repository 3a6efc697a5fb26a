#pragma once

#include "notch/ClosedNotchLayout.h"
#include "notch/ClosedWingFit.h"

namespace lumrik {

// The closed row's figures, in the notch view's root coordinates: how the wings fit, the closed layout, the
// width of the wings' content and the island's top inset.
struct NotchClosedRow {
    ClosedWingFit fit = ClosedWingFit::Full;
    ClosedNotchLayout layout;
    double contentWidth = 0;
    double topInset = 0;
};

} // namespace lumrik

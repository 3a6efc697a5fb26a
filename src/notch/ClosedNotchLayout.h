#pragma once

#include "notch/ClosedWingFit.h"

namespace lumrik {

struct NotchScreenMetrics;

// What every closed-notch content view learns of the closed notch: the height of its content band and
// whether it is drawn as an island. The default stands for a 32-point notch.
struct ClosedNotchLayout {
    double notchHeight = 32;
    bool isIsland = false;

    bool operator==(const ClosedNotchLayout&) const = default;

    // From a display's metrics (closedContentHeight() and the island flag).
    static ClosedNotchLayout from(const NotchScreenMetrics& metrics);

    // Inset of wing content for a closed height: min(floor((H − 16) / 2), round(k·H)), 0 below 16 points;
    // k is 7/38 for a notch and 6/38 for an island.
    static double contentInset(double height, bool island);
    // Side of the square box of one compact wing: H on an island, else H − 2·inset but not below 16.
    double wingBoxSide() const;
    // Side of a level ring's frame: min(H − 2·inset, 20) − 2, or 14 when that content is under 16.
    double levelRingSide() const;
};

// The width the closed wings' text labels may take, with the fit chosen for the menu bar.
struct ClosedLabelFrame {
    double width = 0;
    ClosedWingFit fit = ClosedWingFit::Full;
    bool operator==(const ClosedLabelFrame&) const = default;
};

} // namespace lumrik

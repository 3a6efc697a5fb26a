#pragma once

#include <QRectF>

namespace lumrik {

// Measures of the notch drawn above the lock screen, from the closed notch's width and height.
struct LockNotchMetrics {
    double notchWidth = 0;
    double notchHeight = 0;
    bool isIsland = false;

    // Horizontal distance of the wing glyphs from the centre at expansion 0…1 (not a number counts as
    // 0): on a notch the middle of one wing as the wings widen from 26 points to the open width; on an
    // island from 13 points outside the island's edge (closed) to 12 points inside the open edge.
    double lockGlyphX(double expansion) const;
    // Closed width: the notch plus a 26-point wing on each side.
    double closedWidth() const { return notchWidth + 52; }
    // Open width: the notch plus 92, at least 236.
    double openWidth() const;
    // The square of the face glyph at expansion 0…1 (offsets from the top centre of the notch): 14 points
    // in the right wing when closed, 58 points centred under the opened notch, above its caption when it
    // has one.
    QRectF faceGlyphFrame(double expansion, bool hasCaption) const;

    bool operator==(const LockNotchMetrics&) const = default;
};

} // namespace lumrik

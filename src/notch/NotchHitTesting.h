#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QRegion>
#include <QSizeF>

#include <optional>

namespace lumrik {

// Whether a pointer over a notch panel belongs to the notch. Pure arithmetic over rectangles in the
// panel's own coordinates with the origin at the bottom-left corner and y growing upward (the top edge
// of the window, touching the top of the display, lies at y = window height).
struct NotchHitTesting {
    QSizeF windowSize;
    double notchHeight = 32;
    double topInset = 0;
    double verticalOffset = 0;
    std::optional<double> menuBarHeight;
    double closedNotchWidth = 0;
    double closedExtraHeight = 0;
    std::optional<QSizeF> drawnClosedSize;
    bool isClosedNotchTucked = false;
    std::optional<double> drawnOpenWidth;
    QList<QRectF> bannerRects;      // bottom-left coordinates
    QList<QRectF> menuBarItemRects; // bottom-left coordinates
    double expandedChromePadding = 19;

    // The panel's state that the test depends on.
    struct States {
        bool isNotchExpanded = false;
        bool isFileDragging = false;
        bool isFileDragTargetingCompactNotch = false;
        bool isFileDropInteractionActive = false;
    };

    struct Result {
        bool hit = false;
        bool isFileDragTargetingCompactNotch = false;
        bool isFileDragApproachingNotch = false;
        bool operator==(const Result&) const = default;
    };

    // The pointer and the frame are in screen coordinates with y growing upward.
    Result hitTest(const States& states, const QPointF& pointer, const QRectF& frame) const;
    // The closed notch's hit rectangle (bottom-left coordinates).
    QRectF closedHitRect() const;

    // The open notch's rectangle, or nothing when the whole window counts.
    std::optional<QRectF> openRect() const;
    // The closed column a dragged file aims at, the drop zone around it and the wider approach zone.
    QRectF closedColumn() const;
    QRectF dropZone(bool isTargeting) const;
    QRectF approachZone() const;

    // The part of the window where the test can answer hit (or, during a drag, where the panel must see
    // the drag to evaluate it), in top-left window coordinates: the input shape of the panel.
    QRegion interactiveRegion(const States& states) const;

    // Converts between the bottom-left coordinates of the test and top-left window coordinates.
    QRectF flipped(const QRectF& rect) const;

    static bool contains(const QRectF& rect, const QPointF& point);
};

} // namespace lumrik

#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QRegion>
#include <QSizeF>

#include <optional>

namespace lumrik {

// What a notch panel knows for hit testing: its size, the notch's measurements and what the notch view
// currently draws (all in the panel's coordinates, origin top-left).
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
    QList<QRectF> bannerRects;
    QList<QRectF> menuBarItemRects;
    double expandedChromePadding = 19;

    // The panel's states that decide what takes clicks.
    struct States {
        bool isExpanded = false;
        bool isFileDragActive = false;
        bool isDropTargeted = false;
        bool isDropHandled = false;
    };

    enum Bit { Interactive = 1, DropTarget = 2, Approach = 4 };

    // The closed notch as drawn (or as measured before the view has drawn it), top centre.
    QRectF closedNotchRect() const;
    // The open notch with its chrome padding, top centre.
    QRectF openNotchRect() const;
    // Where a dragged file counts as near the notch.
    QRectF approachRect() const;

    // Which parts of the panel take clicks now: the open notch, or the closed notch (unless tucked), and
    // the banners.
    QRegion interactiveRegion(const States& states) const;
    // The three answer bits for a pointer at location (screen coordinates) over a panel at frame.
    int hitTest(const States& states, const QPointF& location, const QRectF& frame) const;
};

} // namespace lumrik

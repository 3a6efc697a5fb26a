#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>

namespace lumrik {

// One display's menu bar. Rectangles are screen-local (origin at the display's top-left corner, y down),
// each list sorted by left edge.
struct MenuBarSnapshot {
    QSizeF screenSize;
    double menuBarHeight = 0;
    QList<QRectF> statusItems; // status items (tray icons and the like)
    QList<QRectF> menuTitles;  // the frontmost application's menu titles

    bool operator==(const MenuBarSnapshot&) const = default;
};

} // namespace lumrik

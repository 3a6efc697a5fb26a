#pragma once

#include "notch/MenuBarSnapshot.h"

#include <QList>
#include <QMap>
#include <QRectF>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

namespace lumrik {

// Finds where status items and the frontmost application's menu titles sit in each display's menu bar.
// Rectangles come in global coordinates (origin at the primary display's top-left, y down) and leave as
// screen-local snapshots.
//
// Linux desktops have no global menu bar to read: the sources below are a stand-in that sees no
// status-level windows and no menu titles, so every snapshot is empty and the width fit takes its
// defaults. The pure placement rules run unchanged and are what a real source would feed.
namespace MenuBarScanner {

struct Screen {
    QString id;
    QRectF frame;         // global coordinates
    double menuBarHeight; // the largest of the top inset, the top panel's height and the bar thickness
    bool operator==(const Screen&) const = default;
};

struct Request {
    QList<Screen> screens;  // one per registered geometry model whose display was found
    QList<Screen> displays; // every display, id "display-<index>"
    std::optional<QRectF> ownStatusItem;
    QList<qint64> accessibilityPIDs;
    std::optional<qint64> frontmostPID;
    bool usesAccessibility = false;
    qint64 ownPID = 0;
};

struct Result {
    QMap<QString, MenuBarSnapshot> snapshots;
    bool windowServerListsStatusItems = false;
    QSet<qint64> extrasPIDs;
};

// Where the items come from. The defaults are the Linux stand-in: nothing is seen.
struct Sources {
    std::function<QList<QRectF>()> statusItemWindows = [] { return QList<QRectF>{}; };
    std::function<QList<QRectF>(qint64 pid, const QString& attribute)> menuBarItemFrames =
        [](qint64, const QString&) { return QList<QRectF>{}; };
};

// The whole scan; reads nothing but its arguments.
Result scan(const Request& request, const Sources& sources = {});
// The items of rects inside screen's menu bar, clipped to it, made screen-local (origins floored, sizes
// ceiled) and sorted by left edge.
QList<QRectF> itemsInMenuBar(const QList<QRectF>& rects, const Screen& screen);
// itemsInMenuBar(), or, when the screen's own bar yields nothing, the layout of the display with the
// most items mapped onto this screen: right-aligned for status items, left-aligned for menu titles.
QList<QRectF> itemsForScreen(const QList<QRectF>& rects, const Screen& screen, const QList<Screen>& displays,
                             bool alignRight);

} // namespace MenuBarScanner
} // namespace lumrik

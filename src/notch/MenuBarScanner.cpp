/*
 * Sorts global item rectangles into per-display menu bars. scan() collects status items and menu
 * titles from the sources, then runs each list through itemsForScreen() for every requested
 * screen. That function uses the screen's own items where itemsInMenuBar() finds any and otherwise
 * borrows the layout of another display.
 */
#include "notch/MenuBarScanner.h"

#include <algorithm>
#include <cmath>

namespace lumrik::MenuBarScanner {

namespace {

void sortByMinX(QList<QRectF>& rects)
{
    // Stable, so items with the same left edge keep their source order.
    std::stable_sort(rects.begin(), rects.end(),
                     [](const QRectF& a, const QRectF& b) { return a.left() < b.left(); });
}

} // namespace

QList<QRectF> itemsInMenuBar(const QList<QRectF>& rects, const Screen& screen)
{
    const QRectF& f = screen.frame;
    const double h = screen.menuBarHeight;
    const QRectF bar(f.left(), f.top(), f.width(), h);
    QList<QRectF> items;
    for (const QRectF& r : rects) {
        // The centre decides which display owns an item that straddles two; a centre exactly on a
        // shared edge counts for both.
        const double midX = r.center().x();
        if (midX < f.left() || midX > f.right())
            continue;
        // An item may start up to 8 above the bar, and the next test allows it 16 of extra height;
        // larger or lower rectangles are not taken for bar items.
        if (r.top() < f.top() - 8 || !(r.top() < f.top() + h))
            continue;
        if (r.height() > h + 16 || r.width() > 400)
            continue;
        const QRectF c = r.intersected(bar);
        if (c.isEmpty() || !(c.height() > 0))
            continue;
        // On a display at x 1920 with a bar of 24, an item at (2000.4, -2) sized 30.2 × 28 is
        // clipped to the bar and becomes (80, 0) sized 31 × 24.
        items.push_back(QRectF(std::floor(c.left() - f.left()), std::floor(c.top() - f.top()),
                               std::ceil(c.width()), std::ceil(c.height())));
    }
    sortByMinX(items);
    return items;
}

QList<QRectF> itemsForScreen(const QList<QRectF>& rects, const Screen& screen, const QList<Screen>& displays,
                             bool alignRight)
{
    QList<QRectF> local = itemsInMenuBar(rects, screen);
    if (!local.isEmpty())
        return local;
    const Screen* best = nullptr;
    QList<QRectF> bestItems;
    for (const Screen& display : displays) {
        // The screen's own bar has already come up empty.
        if (display.frame == screen.frame)
            continue;
        QList<QRectF> items = itemsInMenuBar(rects, display);
        // On a tie the earlier display stays.
        if (!best || items.size() > bestItems.size()) {
            best = &display;
            bestItems = std::move(items);
        }
    }
    if (!best || bestItems.isEmpty())
        return {};
    const double W = screen.frame.width();
    const double D = best->frame.width();
    QList<QRectF> mapped;
    for (const QRectF& item : bestItems) {
        // Right alignment keeps the distance to the right edge: from a 1920-wide display to a
        // 1440-wide one, an item at 1800 lands at 1320. One at 300 would land at -180 and is
        // dropped.
        const double x = alignRight ? W - (D - item.left()) : item.left();
        if (x >= 0 && x + item.width() <= W)
            mapped.push_back(QRectF(x, 0, item.width(), std::min(screen.menuBarHeight, item.height())));
    }
    return mapped;
}

Result scan(const Request& request, const Sources& sources)
{
    // Kept apart from items, so that the program's own icon and the accessibility results do not
    // count as listed windows in the flag set at the end.
    const QList<QRectF> windowItems = sources.statusItemWindows();
    QList<QRectF> items = windowItems;
    if (request.ownStatusItem)
        items.push_back(*request.ownStatusItem);
    Result result;
    QList<QRectF> menus;
    if (request.usesAccessibility) {
        for (const qint64 pid : request.accessibilityPIDs) {
            const QList<QRectF> frames = sources.menuBarItemFrames(pid, QStringLiteral("AXExtrasMenuBar"));
            if (!frames.isEmpty()) {
                result.extrasPIDs.insert(pid);
                items.append(frames);
            }
        }
        if (request.frontmostPID)
            menus = sources.menuBarItemFrames(*request.frontmostPID, QStringLiteral("AXMenuBar"));
    }
    for (const Screen& screen : request.screens) {
        result.snapshots.insert(screen.id,
                                MenuBarSnapshot{screen.frame.size(), screen.menuBarHeight,
                                                itemsForScreen(items, screen, request.displays, true),
                                                itemsForScreen(menus, screen, request.displays, false)});
    }
    result.windowServerListsStatusItems = !windowItems.isEmpty();
    return result;
}

} // namespace lumrik::MenuBarScanner

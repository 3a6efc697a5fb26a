/*
 * Computes how far top panels reach down over a display's centre and which docks stay stacked
 * below the program's windows, from the passed values alone; only the caller's raised set carries
 * over between calls.
 */
#include "platform/TopPanels.h"

#include <algorithm>
#include <cmath>

namespace lumrik {

double TopPanels::heightOver(const QRectF& display, double centreWidth, const QList<Strut>& struts,
                             const std::optional<QRectF>& workArea)
{
    if (!display.isValid())
        return 0;
    const double limit = display.height() / 2;
    const auto kept = [&](double height) { return height > 0 && height <= limit ? height : 0.0; };
    const double band = std::clamp(centreWidth, 1.0, display.width());
    const double bandLeft = display.center().x() - band / 2;
    const double bandRight = bandLeft + band;
    double lowest = 0;
    bool seen = false;
    for (const Strut& strut : struts) {
        if (strut.height <= 0 || strut.endX < strut.startX)
            continue;
        // Set before the keptBelow test, so a panel skipped there still rules out the work area
        // fallback.
        seen = true;
        if (strut.keptBelow)
            continue;
        // Columns startX … endX, both included; the band holds its left column, not its right one.
        if (strut.endX + 1 <= bandLeft || strut.startX >= bandRight)
            continue;
        // Strut heights count from the desktop's top: on a display starting at y 1080, a 30-pixel
        // strut gives -1050, which kept turns into 0.
        lowest = std::max(lowest, kept(strut.height - display.top()));
    }
    if (seen || !workArea || !workArea->isValid())
        return lowest;
    if (workArea->left() > display.left() || workArea->right() < display.right())
        return 0;
    return kept(workArea->top() - display.top());
}

std::optional<QSet<quint64>> TopPanels::docksKeptBelow(const QList<Stacked>& docks,
                                                       const QList<Stacked>& windows, QSet<quint64>& raised)
{
    QSet<quint64> listed;
    for (const Stacked& dock : docks)
        listed.insert(dock.window);
    // Done before the early returns, so a vanished dock leaves raised even when no answer follows.
    raised.intersect(listed);
    if (windows.isEmpty())
        return QSet<quint64>();
    int lowest = windows.front().rank;
    for (const Stacked& window : windows)
        lowest = std::min(lowest, window.rank);
    if (lowest < 0)
        return std::nullopt;
    QSet<quint64> kept;
    for (const Stacked& dock : docks) {
        // With windows at ranks 5 and 8, a dock at 6 joins raised; one at 3 is kept unless it was
        // raised earlier.
        if (dock.rank > lowest)
            raised.insert(dock.window);
        else if (dock.rank >= 0 && !raised.contains(dock.window))
            kept.insert(dock.window);
    }
    return kept;
}

} // namespace lumrik

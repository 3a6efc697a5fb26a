#include "notch/NotchHitTesting.h"

#include <cmath>

namespace lumrik {

QRectF NotchHitTesting::closedNotchRect() const
{
    const QSizeF size = drawnClosedSize.value_or(QSizeF(closedNotchWidth, notchHeight + closedExtraHeight));
    const double top = topInset + verticalOffset;
    return QRectF((windowSize.width() - size.width()) / 2, top, size.width(), size.height());
}

QRectF NotchHitTesting::openNotchRect() const
{
    const double width = std::min(windowSize.width(), drawnOpenWidth.value_or(windowSize.width()));
    return QRectF((windowSize.width() - width) / 2, 0, width, windowSize.height());
}

QRectF NotchHitTesting::approachRect() const
{
    const QRectF closed = closedNotchRect();
    return closed.adjusted(-expandedChromePadding * 2, 0, expandedChromePadding * 2,
                           expandedChromePadding * 2);
}

QRegion NotchHitTesting::interactiveRegion(const States& states) const
{
    QRegion region;
    if (states.isExpanded || states.isDropHandled)
        region += openNotchRect().toAlignedRect();
    else if (!isClosedNotchTucked)
        region += closedNotchRect().toAlignedRect();
    if (states.isFileDragActive && !states.isExpanded)
        region += approachRect().toAlignedRect();
    for (const QRectF& banner : bannerRects)
        region += banner.toAlignedRect();
    for (const QRectF& item : menuBarItemRects)
        region -= item.toAlignedRect();
    return region;
}

int NotchHitTesting::hitTest(const States& states, const QPointF& location, const QRectF& frame) const
{
    if (!frame.contains(location))
        return 0;
    const QPointF local = location - frame.topLeft();
    int bits = 0;
    if (interactiveRegion(states).contains(local.toPoint()))
        bits |= Interactive;
    if (states.isFileDragActive) {
        if (closedNotchRect().contains(local) || (states.isExpanded && openNotchRect().contains(local)))
            bits |= DropTarget;
        if (approachRect().contains(local))
            bits |= Approach;
    }
    return bits;
}

} // namespace lumrik

#include "notch/NotchHitTesting.h"

#include <algorithm>

namespace lumrik {

namespace {
double positivePart(double value)
{
    return value >= 0 ? value : 0;
}
} // namespace

bool NotchHitTesting::contains(const QRectF& rect, const QPointF& point)
{
    // Every edge counts (QRectF::contains leaves out nothing either, but is undefined for empty rects).
    return point.x() >= rect.left() && point.x() <= rect.right() && point.y() >= rect.top() &&
           point.y() <= rect.bottom();
}

QRectF NotchHitTesting::flipped(const QRectF& rect) const
{
    return QRectF(rect.x(), windowSize.height() - rect.bottom(), rect.width(), rect.height());
}

QRectF NotchHitTesting::closedHitRect() const
{
    const double W = windowSize.width();
    const double H = windowSize.height();
    const QSizeF size = drawnClosedSize.value_or(QSizeF(closedNotchWidth, notchHeight + closedExtraHeight));
    const QRectF drawn((W - size.width()) / 2, H - topInset - size.height(), size.width(), size.height());
    const double top = verticalOffset <= 0 ? H : drawn.bottom() + 4;
    double bottom = drawn.top() - 4;
    if (verticalOffset <= 0 && menuBarHeight)
        bottom = std::max(drawn.top() - 4, std::min(H - *menuBarHeight, drawn.top()));
    return QRectF(drawn.left() - 4, bottom, drawn.width() + 8, top - bottom);
}

std::optional<QRectF> NotchHitTesting::openRect() const
{
    if (!drawnOpenWidth)
        return std::nullopt;
    const double W = windowSize.width();
    const double H = windowSize.height();
    const double w = std::min(*drawnOpenWidth + 16, W);
    const double h = verticalOffset <= 0 ? H : std::min(H - topInset + 8, H);
    return QRectF((W - w) / 2, 0, w, h);
}

QRectF NotchHitTesting::closedColumn() const
{
    const double W = windowSize.width();
    const double H = windowSize.height();
    const double v = positivePart(verticalOffset);
    const double height = topInset - v + notchHeight;
    return QRectF((W - closedNotchWidth) / 2, H - v - height, closedNotchWidth, height);
}

QRectF NotchHitTesting::dropZone(bool isTargeting) const
{
    const QRectF column = closedColumn();
    if (isTargeting) {
        const double W = windowSize.width();
        const double H = windowSize.height();
        const double v = positivePart(verticalOffset);
        const double width = 492 + 2 * expandedChromePadding;
        const double height = topInset - v + notchHeight + 136;
        return QRectF((W - width) / 2, H - v - height, width, height);
    }
    return QRectF(column.left() - 48, column.top() - 44, column.width() + 96, column.height() + 44);
}

QRectF NotchHitTesting::approachZone() const
{
    const QRectF column = closedColumn();
    return QRectF(column.left() - 170, column.top() - 150, column.width() + 340, column.height() + 150);
}

NotchHitTesting::Result NotchHitTesting::hitTest(const States& states, const QPointF& pointer,
                                                 const QRectF& frame) const
{
    if (!contains(frame, pointer))
        return {};
    const QPointF p = pointer - frame.topLeft();
    const double H = windowSize.height();

    if (states.isNotchExpanded) {
        const auto open = openRect();
        if (!open || contains(*open, p))
            return {true, false, false};
        for (const QRectF& banner : bannerRects)
            if (contains(banner, p))
                return {true, false, false};
        return {};
    }

    if (states.isFileDragging) {
        if (contains(dropZone(states.isFileDragTargetingCompactNotch), p))
            return {true, true, false};
        if (contains(approachZone(), p))
            return {false, false, true};
        return {};
    }

    if (states.isFileDropInteractionActive)
        return {true, false, false};

    const bool overItem = std::any_of(menuBarItemRects.begin(), menuBarItemRects.end(),
                                      [&](const QRectF& r) { return contains(r, p); });
    QRectF closed = closedHitRect();
    if (isClosedNotchTucked)
        closed = QRectF(closed.left(), H - 2, closed.width(), 2);
    if (contains(closed, p) && !overItem)
        return {true, false, false};
    for (const QRectF& banner : bannerRects)
        if (contains(banner, p))
            return {true, false, false};
    return {};
}

QRegion NotchHitTesting::interactiveRegion(const States& states) const
{
    const QRectF window(QPointF(0, 0), windowSize);
    auto aligned = [this](const QRectF& rect) { return flipped(rect).toAlignedRect(); };
    QRegion banners;
    for (const QRectF& banner : bannerRects)
        banners += aligned(banner);

    if (states.isNotchExpanded) {
        const auto open = openRect();
        return open ? QRegion(aligned(*open)) + banners : QRegion(window.toAlignedRect());
    }
    if (states.isFileDragging) {
        // The panel must keep seeing the drag over the whole approach zone to evaluate it.
        return QRegion(aligned(approachZone().united(dropZone(states.isFileDragTargetingCompactNotch))));
    }
    if (states.isFileDropInteractionActive)
        return QRegion(window.toAlignedRect());

    QRectF closed = closedHitRect();
    if (isClosedNotchTucked)
        closed = QRectF(closed.left(), windowSize.height() - 2, closed.width(), 2);
    QRegion region(aligned(closed));
    for (const QRectF& item : menuBarItemRects)
        region -= aligned(item);
    return region + banners;
}

} // namespace lumrik

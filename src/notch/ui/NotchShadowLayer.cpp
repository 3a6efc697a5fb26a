#include "notch/ui/NotchShadowLayer.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

namespace lumrik {

namespace {

double marginX(const NotchShadowLayer::Style& style)
{
    return std::max(style.radius, 0.0) + 2;
}

double marginY(const NotchShadowLayer::Style& style)
{
    return std::max(style.radius, 0.0) + std::abs(style.offsetY) + 2;
}

// Whole pixels by which a side of `length` can shrink while keeping `needed`.
int spare(double length, double needed)
{
    const double extra = std::floor(length - needed);
    return extra >= 1 ? static_cast<int>(extra) : 0;
}

} // namespace

bool NotchShadowLayer::Key::operator==(const Key& other) const
{
    return outline == other.outline && rect.x() == other.rect.x() && rect.y() == other.rect.y() &&
           rect.width() == other.rect.width() && rect.height() == other.rect.height() && style == other.style;
}

QRectF NotchShadowLayer::bounds(const QRectF& rect, const Style& style)
{
    const double mx = marginX(style);
    const double my = marginY(style);
    return rect.adjusted(-mx, -my, mx, my);
}

void NotchShadowLayer::paintDirect(QPainter& painter, const QPainterPath& outline, const Style& style)
{
    if (style.opacity <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(painter.opacity() * style.opacity);
    if (style.color.alpha() > 0 && style.radius > 0) {
        const QPainterPath shifted = outline.translated(0, style.offsetY);
        constexpr int steps = 4;
        for (int i = steps; i >= 1; --i) {
            QColor ring = style.color;
            ring.setAlphaF(style.color.alphaF() / (steps + 1));
            QPen pen(ring, 2 * style.radius * i / steps);
            pen.setJoinStyle(Qt::RoundJoin);
            painter.strokePath(shifted, pen);
        }
    }
    painter.fillPath(outline, Qt::black);
    painter.restore();
}

const NotchShadowLayer::Entry& NotchShadowLayer::entry(const Key& key)
{
    const auto hit = std::find_if(m_entries.begin(), m_entries.end(),
                                  [&](const Entry& entry) { return entry.key == key; });
    if (hit != m_entries.end()) {
        if (hit != m_entries.begin())
            std::rotate(m_entries.begin(), hit, hit + 1);
        return m_entries.front();
    }
    const QRectF area = bounds(key.rect, key.style);
    const QPoint origin(static_cast<int>(std::floor(area.left())), static_cast<int>(std::floor(area.top())));
    const QSize size(static_cast<int>(std::ceil(area.right())) - origin.x(),
                     static_cast<int>(std::ceil(area.bottom())) - origin.y());
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.translate(-origin);
        paintDirect(painter, key.outline.path(key.rect), key.style);
    }
    ++m_renders;
    m_bytes += image.sizeInBytes();
    m_entries.push_front(Entry{key, std::move(image), origin});
    while (m_entries.size() > 1 && m_bytes > kBudget) {
        m_bytes -= m_entries.back().image.sizeInBytes();
        m_entries.pop_back();
    }
    return m_entries.front();
}

const NotchShadowLayer::Strips& NotchShadowLayer::strips(const Entry& entry, int column, int row)
{
    if (m_strips.column == column && m_strips.row == row && m_strips.key == entry.key &&
        m_strips.across.height() == entry.image.height() && m_strips.down.width() == entry.image.width())
        return m_strips;
    const QImage& image = entry.image;
    m_strips = Strips{entry.key, column, row, {}, {}};
    if (column < image.width()) {
        m_strips.across = QImage(kStripLength, image.height(), QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < image.height(); ++y) {
            const QRgb pixel = reinterpret_cast<const QRgb*>(image.constScanLine(y))[column];
            auto* line = reinterpret_cast<QRgb*>(m_strips.across.scanLine(y));
            std::fill(line, line + kStripLength, pixel);
        }
    }
    if (row < image.height()) {
        m_strips.down = QImage(image.width(), kStripLength, QImage::Format_ARGB32_Premultiplied);
        const uchar* source = image.constScanLine(row);
        for (int y = 0; y < kStripLength; ++y)
            std::copy_n(source, image.bytesPerLine(), m_strips.down.scanLine(y));
    }
    return m_strips;
}

void NotchShadowLayer::paint(QPainter& painter, const NotchOutline& exact, const QRectF& rect,
                             const Style& style, bool moving, bool coveredInside)
{
    NotchOutline outline = exact;
    // Radii the shape does not use do not tell images apart.
    if (outline.island <= 0)
        outline.islandCornerRadius = 0;
    if (outline.island >= 1)
        outline.flareRadius = outline.footRadius = 0;
    if (moving) {
        outline.flareRadius = std::round(outline.flareRadius);
        outline.footRadius = std::round(outline.footRadius);
        outline.islandCornerRadius = std::round(outline.islandCornerRadius);
    }
    const double opacity = painter.opacity() * style.opacity;
    // At rest the opacity is rendered into the image, so the layer looks exactly as its strokes would.
    // While the outline moves it usually fades too: the image is then rendered opaque and drawn at the
    // frame's opacity, so the frames share it (overlapping strokes differ from the exact look by a few
    // levels of alpha while it fades).
    Style baked = style;
    baked.opacity = moving ? 1 : opacity;
    // A shadow that does not show is no shadow: every such style shares the outline's images.
    if (baked.color.alpha() == 0 || baked.radius <= 0) {
        baked.color = Qt::transparent;
        baked.radius = 0;
        baked.offsetY = 0;
    }
    if (opacity <= 0 || rect.isEmpty())
        return;
    const QPainterPath path = outline.path(rect);
    const auto reach = outline.morphing() ? std::nullopt : NotchOutline::cornerReach(path, rect);
    if (!reach || !painter.transform().isIdentity() || !painter.device() ||
        painter.device()->devicePixelRatio() != 1) {
        paintDirect(painter, path, style);
        return;
    }
    // The smallest rect that keeps the corners (and the fractional position of every edge).
    const double mx = marginX(baked);
    const double my = marginY(baked);
    const int dx = spare(rect.width(), reach->left + reach->right + 2 * mx + 4);
    const int dy = spare(rect.height(), reach->top + reach->bottom + 2 * my + 4);
    // Images are kept for the rect's fraction of a pixel: the whole pixels are where it is copied to.
    const QPoint shift(static_cast<int>(std::floor(rect.left())), static_cast<int>(std::floor(rect.top())));
    const QRectF reduced(rect.topLeft() - QPointF(shift), QSizeF(rect.width() - dx, rect.height() - dy));
    const Entry& cached = entry(Key{outline, reduced, baked});
    const QPoint origin = cached.origin + shift;

    // Columns [0, a) and [a, width) of the image go left and right of the stretch; column a (past the
    // left corners) is repeated across it. The same for rows.
    const QImage& image = cached.image;
    const int a = std::clamp(
        static_cast<int>(std::ceil(reduced.left() + reach->left + mx)) - cached.origin.x(), 0, image.width());
    const int b = std::clamp(static_cast<int>(std::ceil(reduced.top() + reach->top + my)) - cached.origin.y(),
                             0, image.height());
    struct Span {
        int source;
        int sourceLength;
        int target;
        int targetLength;
    };
    const Span columns[] = {{0, a, 0, a}, {a, 1, a, dx}, {a, image.width() - a, a + dx, image.width() - a}};
    const Span rows[] = {{0, b, 0, b}, {b, 1, b, dy}, {b, image.height() - b, b + dy, image.height() - b}};
    const Strips& strip = strips(cached, a, b);
    painter.save();
    painter.setOpacity(moving ? opacity : 1);
    for (const Span& row : rows) {
        for (const Span& column : columns) {
            if (row.targetLength <= 0 || column.targetLength <= 0 || row.sourceLength <= 0 ||
                column.sourceLength <= 0)
                continue;
            const QRect target(origin + QPoint(column.target, row.target),
                               QSize(column.targetLength, row.targetLength));
            // The middle, one pixel repeated, lies inside the outline: nothing to draw when the body is
            // painted over it, else a plain fill when that pixel is opaque (what the stretched copy
            // draws, without scaling it).
            if (&row == &rows[1] && &column == &columns[1]) {
                if (coveredInside)
                    continue;
                const QRgb middle = image.pixel(column.source, row.source);
                if (qAlpha(middle) == 255) {
                    painter.fillRect(target, QColor::fromRgb(middle));
                    continue;
                }
            }
            // One pixel across the stretch (or down it): copies of the strips.
            const bool acrossStretch = &column == &columns[1] && &row != &rows[1] && !strip.across.isNull();
            const bool downStretch = &row == &rows[1] && &column != &columns[1] && !strip.down.isNull();
            if (acrossStretch || downStretch) {
                const int length = acrossStretch ? target.width() : target.height();
                for (int done = 0; done < length; done += kStripLength) {
                    const int step = std::min(kStripLength, length - done);
                    if (acrossStretch)
                        painter.drawImage(target.topLeft() + QPoint(done, 0), strip.across,
                                          QRect(0, row.source, step, row.sourceLength));
                    else
                        painter.drawImage(target.topLeft() + QPoint(0, done), strip.down,
                                          QRect(column.source, 0, column.sourceLength, step));
                }
                continue;
            }
            const QRect source(column.source, row.source, column.sourceLength, row.sourceLength);
            painter.drawImage(target, image, source);
        }
    }
    painter.restore();
}

} // namespace lumrik

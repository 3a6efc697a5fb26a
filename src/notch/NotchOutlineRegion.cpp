#include "notch/NotchOutlineRegion.h"

#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <vector>

namespace lumrik {

namespace {

// Large enough that no radius of the notch is bounded by it.
constexpr double kCanvas = 4096;

// The smallest side that keeps corners reaching `first` and `second` in from its ends: a corner is
// bounded by half its side, so twice the longer reach, and a few pixels of middle.
int needed(double first, double second)
{
    return static_cast<int>(std::ceil(2 * std::max(first, second))) + 6;
}

// The first pixel past `reach`.
int middle(double reach)
{
    return static_cast<int>(std::ceil(reach)) + 1;
}

bool sameReach(const NotchOutline::Reach& p, const NotchOutline::Reach& q)
{
    const auto same = [](double a, double b) { return std::abs(a - b) < 1e-9; };
    return same(p.left, q.left) && same(p.right, q.right) && same(p.top, q.top) && same(p.bottom, q.bottom);
}

} // namespace

QRegion NotchOutlineRegion::build(const NotchOutline& outline, const QSize& size)
{
    return QRegion(outline.path(QRectF(QPointF(), QSizeF(size))).toFillPolygon().toPolygon());
}

const NotchOutlineRegion::Entry& NotchOutlineRegion::corners(const NotchOutline& outline)
{
    const auto hit = std::find_if(m_corners.begin(), m_corners.end(),
                                  [&](const Entry& entry) { return entry.outline == outline; });
    if (hit != m_corners.end()) {
        if (hit != m_corners.begin())
            std::rotate(m_corners.begin(), hit, hit + 1);
        return m_corners.front();
    }
    const QRectF canvas(0, 0, kCanvas, kCanvas);
    Entry entry{outline, QSize(), QRegion(), NotchOutline::cornerReach(outline.path(canvas), canvas)};
    if (entry.reach) {
        entry.size = QSize(needed(entry.reach->left, entry.reach->right),
                           needed(entry.reach->top, entry.reach->bottom));
        // The corners at the small size must be the unbounded ones, or no size shares them.
        const QRectF rect{QPointF(), QSizeF(entry.size)};
        const auto small = NotchOutline::cornerReach(outline.path(rect), rect);
        if (small && sameReach(*small, *entry.reach)) {
            ++m_builds;
            entry.region = build(outline, entry.size);
        } else {
            entry.reach.reset();
        }
    }
    m_corners.push_front(std::move(entry));
    if (m_corners.size() > kCapacity)
        m_corners.pop_back();
    return m_corners.front();
}

const QRegion& NotchOutlineRegion::region(const NotchOutline& outline, const QSize& size)
{
    if (m_last && m_last->outline == outline && m_last->size == size)
        return m_last->region;
    const Entry* small = outline.morphing() ? nullptr : &corners(outline);
    if (!small || !small->reach || size.width() < small->size.width() ||
        size.height() < small->size.height()) {
        // A morphing outline, or one so small that it bounds its own corners: built as it is.
        ++m_builds;
        m_last = Entry{outline, size, build(outline, size), std::nullopt};
        return m_last->region;
    }
    // Columns past the left corners (from `a` on) and rows past the top ones (from `b` on) move by the
    // stretch; a run across the middle column or row grows by it.
    const int dx = size.width() - small->size.width();
    const int dy = size.height() - small->size.height();
    const int a = middle(small->reach->left);
    const int b = middle(small->reach->top);
    std::vector<QRect> rects;
    rects.reserve(static_cast<std::size_t>(small->region.rectCount()));
    for (const QRect& r : small->region) {
        const int left = r.left() > a ? r.left() + dx : r.left();
        const int right = r.right() >= a ? r.right() + dx : r.right();
        const int top = r.top() > b ? r.top() + dy : r.top();
        const int bottom = r.bottom() >= b ? r.bottom() + dy : r.bottom();
        rects.emplace_back(QPoint(left, top), QPoint(right, bottom));
    }
    QRegion stretched;
    stretched.setRects(rects.data(), static_cast<int>(rects.size()));
    m_last = Entry{outline, size, std::move(stretched), std::nullopt};
    return m_last->region;
}

} // namespace lumrik

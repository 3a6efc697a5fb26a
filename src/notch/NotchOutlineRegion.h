#pragma once

#include "notch/NotchOutline.h"

#include <QRegion>
#include <QSize>

#include <deque>
#include <optional>

namespace lumrik {

// The outline of the notch as a region of whole pixels (what a widget mask or an input shape takes),
// at the origin in a rect of the given size. Building a region from the outline's path and polygon scans
// every row, which frame after frame of an animation adds up; the sizes of one outline share one region
// instead: the smallest size that keeps its corners is built once and its middle row and column
// repeated. Sizes small enough to bound the corners are built as they are. GUI thread only.
class NotchOutlineRegion {
public:
    const QRegion& region(const NotchOutline& outline, const QSize& size);
    // The region built from the outline's polygon, row by row.
    static QRegion build(const NotchOutline& outline, const QSize& size);
    // Regions built from a polygon so far.
    int buildCount() const { return m_builds; }

private:
    struct Entry {
        NotchOutline outline;
        QSize size;
        QRegion region;
        std::optional<NotchOutline::Reach> reach; // how far the corners reach, unbounded by the size
    };
    // The outline at the smallest size that keeps its corners as no size bounds them (no reach: the
    // outline cannot be stretched).
    const Entry& corners(const NotchOutline& outline);

    // The whole-pixel steps of the radii in an opening and a closing, and then some.
    static constexpr std::size_t kCapacity = 96;
    std::deque<Entry> m_corners; // most recently used first
    std::optional<Entry> m_last;
    int m_builds = 0;
};

} // namespace lumrik

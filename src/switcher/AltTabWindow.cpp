/*
 * Puts the switcher's windows in the order they are offered and finds the screen that a point
 * belongs to. The sort works on small position and rank entries, so the windows themselves are
 * copied only once, into the result.
 */
#include "switcher/AltTabWindow.h"

#include <algorithm>
#include <limits>

namespace lumrik::AltTabOrder {

QString appKey(const AltTabWindow& window)
{
    // Entries of the recency list must have the same form to match: process 412 gives "pid:412",
    // and a window without a pid goes by its appID.
    return window.pid ? QStringLiteral("pid:%1").arg(*window.pid) : window.appID;
}

QList<AltTabWindow> byAppRecency(const QList<AltTabWindow>& windows, const QStringList& appRecency)
{
    struct Entry {
        int position;
        int rank;
    };
    std::vector<Entry> entries;
    entries.reserve(std::size_t(windows.size()));
    for (int i = 0; i < windows.size(); ++i) {
        const qsizetype rank = appRecency.indexOf(appKey(windows[i]));
        // An application missing from the recency list ranks behind all listed ones.
        entries.push_back({i, rank < 0 ? std::numeric_limits<int>::max() : int(rank)});
    }
    std::stable_sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        const AltTabWindow& x = windows[a.position];
        const AltTabWindow& y = windows[b.position];
        // Windows of hidden applications come last. Among the others, those with a zIndex go
        // first, lowest number in front; recency and then the incoming position settle the rest.
        // Hidden ones skip the zIndex and go by recency at once.
        if (x.isAppHidden != y.isAppHidden)
            return !x.isAppHidden;
        if (!x.isAppHidden) {
            if (x.zIndex.has_value() != y.zIndex.has_value())
                return x.zIndex.has_value();
            if (x.zIndex && *x.zIndex != *y.zIndex)
                return *x.zIndex < *y.zIndex;
        }
        if (a.rank != b.rank)
            return a.rank < b.rank;
        return a.position < b.position;
    });
    QList<AltTabWindow> ordered;
    ordered.reserve(windows.size());
    for (const Entry& entry : entries)
        ordered.push_back(windows[entry.position]);
    return ordered;
}

std::optional<int> displayIndex(const QList<QRectF>& frames, QPointF point)
{
    if (frames.isEmpty())
        return std::nullopt;
    for (int i = 0; i < frames.size(); ++i) {
        // With screens from 0 to 1920 and 1920 to 3840, x = 1920 falls on the second one only.
        const QRectF& f = frames[i];
        // Screen coordinates grow downwards: the top and left edges belong to a screen.
        if (point.x() >= f.left() && point.x() < f.right() && point.y() >= f.top() && point.y() < f.bottom())
            return i;
    }
    if (frames.size() == 1)
        return 0;
    int best = 0;
    double bestDistance = std::numeric_limits<double>::max();
    for (int i = 0; i < frames.size(); ++i) {
        const QRectF& f = frames[i];
        // The gap is 0 within the screen's span: for a screen from 0 to 1920, x = 2000 gives 80.
        // Squared distances are enough for comparing, and on a tie the earlier screen stays.
        const double dx = point.x() < f.left() ? f.left() - point.x() : std::max(0.0, point.x() - f.right());
        const double dy = point.y() < f.top() ? f.top() - point.y() : std::max(0.0, point.y() - f.bottom());
        const double distance = dx * dx + dy * dy;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

} // namespace lumrik::AltTabOrder

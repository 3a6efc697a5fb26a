#pragma once

#include "switcher/AltTabWindow.h"

#include <QDateTime>

#include <set>

namespace lumrik {

// The windows used most recently, most recent first, without repeats, at most kLimit.
struct AltTabWindowRecency {
    static constexpr int kLimit = 128;
    QList<quint64> ids;

    void touch(quint64 id);
    // Forgets every window not in keep.
    void prune(const std::set<quint64>& keep);
    // The windows with a place in ids first, most recent first, then the others in their order.
    QList<AltTabWindow> order(const QList<AltTabWindow>& windows) const;

    bool operator==(const AltTabWindowRecency&) const = default;
};

// The last switch the switcher made. For two seconds after it, while its target's or the previous window's
// application is in front, a listing starts with the target and then the previous window, so that a quick
// second switch goes back even when the window manager has not yet told of the first.
struct AltTabRecentSwitch {
    static constexpr qint64 kMemoryMs = 2000;
    quint64 target = 0;
    QString targetApp; // AltTabOrder::appKey of the target
    std::optional<quint64> previous;
    std::optional<QString> previousApp;
    QDateTime at;

    QList<AltTabWindow> apply(const QList<AltTabWindow>& windows, const std::optional<QString>& frontApp,
                              const QDateTime& now) const;

    bool operator==(const AltTabRecentSwitch&) const = default;
};

} // namespace lumrik

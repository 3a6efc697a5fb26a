/*
 * Keeps windows ranked by last use and reorders listings to match. The ranking is one list of ids
 * that touch and prune edit and order reads, so a listing reflects whatever was touched before it.
 * The recent-switch part does not use that list: it moves at most two windows to the front of the
 * listing it is given.
 */
#include "switcher/AltTabWindowRecency.h"

#include <algorithm>

namespace lumrik {

void AltTabWindowRecency::touch(quint64 id)
{
    ids.removeAll(id);
    ids.prepend(id);
    while (ids.size() > kLimit)
        ids.removeLast();
}

void AltTabWindowRecency::prune(const std::set<quint64>& keep)
{
    ids.removeIf([&keep](quint64 id) { return keep.count(id) == 0; });
}

QList<AltTabWindow> AltTabWindowRecency::order(const QList<AltTabWindow>& windows) const
{
    QList<AltTabWindow> ranked;
    QList<AltTabWindow> rest;
    for (const AltTabWindow& window : windows)
        (ids.contains(window.id) ? ranked : rest).push_back(window);
    // Each window in ranked has its id in ids, so indexOf never gives -1 here, which would sort
    // ahead of the most recent.
    std::stable_sort(ranked.begin(), ranked.end(), [this](const AltTabWindow& a, const AltTabWindow& b) {
        return ids.indexOf(a.id) < ids.indexOf(b.id);
    });
    return ranked + rest;
}

QList<AltTabWindow> AltTabRecentSwitch::apply(const QList<AltTabWindow>& windows,
                                              const std::optional<QString>& frontApp,
                                              const QDateTime& now) const
{
    // A clock set back, with now before at, ends the memory too; 1999 ms after the switch it still
    // holds, at 2000 ms it does not.
    if (!at.isValid() || now < at || at.msecsTo(now) >= kMemoryMs || !frontApp ||
        (*frontApp != targetApp && previousApp != frontApp))
        return windows;
    const auto targetWindow = std::find_if(windows.begin(), windows.end(),
                                           [this](const AltTabWindow& w) { return w.id == target; });
    // With the target gone, the previous window is not moved up alone.
    if (targetWindow == windows.end())
        return windows;
    QList<AltTabWindow> result;
    for (const AltTabWindow& window : windows)
        if (window.id != target && (!previous || window.id != *previous))
            result.push_back(window);
    if (previous) {
        const auto before = std::find_if(windows.begin(), windows.end(),
                                         [this](const AltTabWindow& w) { return w.id == *previous; });
        if (before != windows.end())
            result.prepend(*before);
    }
    // Prepended last to end up first: windows A, B, C with target C and previous A become C, A, B.
    result.prepend(*targetWindow);
    return result;
}

} // namespace lumrik

#include "colorpicker/ColorHistory.h"

#include "platform/SharedInstance.h"

#include <algorithm>

namespace lumrik {

ColorHistory& ColorHistory::shared()
{
    return sharedInstance<ColorHistory>();
}

QList<RecentColor> ColorHistory::visibleColors() const
{
    QList<RecentColor> shown;
    for (bool pinned : {true, false})
        for (const RecentColor& entry : m_colors.get())
            if (entry.isPinned == pinned && shown.size() < kVisibleCount)
                shown.append(entry);
    return shown;
}

void ColorHistory::add(const PickedColor& color)
{
    QList<RecentColor> list = m_colors.peek();
    RecentColor entry{color, false};
    const auto match =
        std::find_if(list.begin(), list.end(), [&](const RecentColor& e) { return e.color == color; });
    if (match != list.end()) {
        entry.isPinned = match->isPinned;
        list.erase(match);
    }
    list.prepend(entry);
    // The oldest unpinned colours go first when the history is full.
    for (qsizetype i = list.size() - 1; i >= 0 && list.size() > kCapacity; --i)
        if (!list.at(i).isPinned)
            list.removeAt(i);
    m_colors.set(std::move(list));
    m_last.set(color);
}

void ColorHistory::setPinned(const PickedColor& color, bool pinned)
{
    QList<RecentColor> list = m_colors.peek();
    for (RecentColor& entry : list)
        if (entry.color == color)
            entry.isPinned = pinned;
    m_colors.set(std::move(list));
}

} // namespace lumrik

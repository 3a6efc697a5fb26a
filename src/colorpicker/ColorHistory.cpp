/*
 * Keeps a short colour list and the latest colour in memory, mirrored to the user defaults.
 * Changes to the list are made on a copy, which is ordered and handed to save(); that compares it
 * with the current list before touching memory or the store. The latest colour has its own key and
 * is written apart from the list.
 */
#include "colorpicker/ColorHistory.h"

#include "platform/UserDefaults.h"

#include <QVariantMap>

#include <algorithm>

namespace lumrik {

namespace {

const QString kHex = QStringLiteral("hex");
const QString kPinned = QStringLiteral("pinned");

} // namespace

// Sets the observed values directly rather than through save(), so loading writes nothing back
// even when decoding dropped entries.
ColorHistory::ColorHistory(UserDefaults& defaults) : m_defaults(defaults)
{
    m_items.set(trimmed(pinnedFirst(decodeStored(defaults.object(recentColorsKey()))), limit));
    if (const std::optional<QString> last = defaults.string(lastColorKey()))
        m_latest.set(PickedColor::fromHex(*last));
}

QList<RecentColor> ColorHistory::visibleColors() const
{
    return pinnedFirst(m_items.get()).mid(0, limit);
}

// The pin is looked up first because the entry is rebuilt at the front. With A pinned, then B and
// C, adding C gives C, A, B and, once ordered, A, C, B. A new colour beside five pinned ones lands
// sixth and is cut.
void ColorHistory::add(const PickedColor& color)
{
    const QList<RecentColor>& current = m_items.peek();
    const auto match = std::find_if(current.begin(), current.end(),
                                    [&](const RecentColor& entry) { return entry.color == color; });
    QList<RecentColor> list{{color, match != current.end() && match->isPinned}};
    for (const RecentColor& entry : current)
        if (entry.color != color)
            list.append(entry);
    save(trimmed(pinnedFirst(list), limit));
    if (m_latest.peek() == color)
        return;
    m_latest.set(color);
    m_defaults.set(lastColorKey(), color.hexText());
}

// With A and B pinned before C, unpinning A gives B, A, C. The length cannot change, so nothing is
// trimmed.
void ColorHistory::togglePin(const PickedColor& color)
{
    QList<RecentColor> list = m_items.peek();
    for (RecentColor& entry : list)
        if (entry.color == color)
            entry.isPinned = !entry.isPinned;
    save(pinnedFirst(list));
}

void ColorHistory::clear()
{
    save({});
    m_latest.set(std::nullopt);
    m_defaults.remove(lastColorKey());
}

void ColorHistory::save(const QList<RecentColor>& list)
{
    if (list == m_items.peek())
        return;
    m_items.set(list);
    if (list.isEmpty())
        m_defaults.remove(recentColorsKey());
    else
        m_defaults.set(recentColorsKey(), storedForm(list));
}

QList<RecentColor> ColorHistory::pinnedFirst(const QList<RecentColor>& list)
{
    QList<RecentColor> ordered;
    ordered.reserve(list.size());
    for (bool pinned : {true, false})
        for (const RecentColor& entry : list)
            if (entry.isPinned == pinned)
                ordered.append(entry);
    return ordered;
}

// Pinned entries take places first and unpinned ones fill the rest: for a count of 5, two pinned
// and four unpinned keep both pinned and the first three unpinned.
QList<RecentColor> ColorHistory::trimmed(const QList<RecentColor>& list, int count)
{
    if (list.size() <= count)
        return list;
    QList<RecentColor> pinned, unpinned;
    for (const RecentColor& entry : list)
        (entry.isPinned ? pinned : unpinned).append(entry);
    pinned = pinned.mid(0, count);
    return pinned + unpinned.mid(0, std::max<qsizetype>(0, count - pinned.size()));
}

QList<RecentColor> ColorHistory::decodeStored(const QVariant& stored)
{
    QList<RecentColor> list;
    if (stored.typeId() != QMetaType::QVariantList)
        return list;
    for (const QVariant& element : stored.toList()) {
        if (element.typeId() != QMetaType::QVariantMap)
            continue;
        const QVariantMap entry = element.toMap();
        const QVariant hex = entry.value(kHex);
        if (hex.typeId() != QMetaType::QString)
            continue;
        const std::optional<PickedColor> color = PickedColor::fromHex(hex.toString());
        // Of repeated colours the first wins, along with its pin.
        if (!color || std::any_of(list.begin(), list.end(),
                                  [&](const RecentColor& taken) { return taken.color == *color; }))
            continue;
        const QVariant pinned = entry.value(kPinned);
        list.append({*color, UserDefaults::isBool(pinned) && pinned.toBool()});
    }
    return list;
}

QVariantList ColorHistory::storedForm(const QList<RecentColor>& list)
{
    QVariantList stored;
    for (const RecentColor& entry : list)
        stored.append(QVariantMap{{kHex, entry.color.hexText()}, {kPinned, entry.isPinned}});
    return stored;
}

} // namespace lumrik

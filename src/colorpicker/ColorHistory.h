#pragma once

#include "colorpicker/PickedColor.h"
#include "platform/Observation.h"

#include <QList>
#include <QVariant>

#include <optional>

namespace lumrik {

class UserDefaults;

// One colour of the history, maybe pinned.
struct RecentColor {
    PickedColor color;
    bool isPinned = false;
    bool operator==(const RecentColor&) const = default;
};

inline size_t qHash(const RecentColor& entry, size_t seed = 0)
{
    return qHashMulti(seed, entry.color, entry.isPinned);
}

// The last five colours picked or copied again, pinned ones first, and the latest colour; kept in the
// user defaults ("colorPickerRecentColors": [{"hex": "#RRGGBB", "pinned": bool}, …], and
// "colorPickerLastColor": "#RRGGBB") and observed on the GUI thread. Loaded once; every change is written
// through, and nothing is written while nothing changes. A stored list that is not what this writes
// (wrong kinds, unreadable colours, repeats, more than five) loads what is usable and stays as it is until
// the next change.
class ColorHistory {
public:
    explicit ColorHistory(UserDefaults& defaults);
    ColorHistory(const ColorHistory&) = delete;
    ColorHistory& operator=(const ColorHistory&) = delete;
    // Over the program's standard defaults.
    static ColorHistory& shared();

    static constexpr int limit = 5;
    static QString recentColorsKey() { return QStringLiteral("colorPickerRecentColors"); }
    static QString lastColorKey() { return QStringLiteral("colorPickerLastColor"); }

    // At most five, every pinned entry before every unpinned one, no colour twice.
    const QList<RecentColor>& items() const { return m_items.get(); }
    // The colour most recently added; kept when trimming drops it from items(), gone only by clear().
    const std::optional<PickedColor>& latest() const { return m_latest.get(); }
    // items() pinned first, at most five: what the strip, the menu and the settings page show.
    QList<RecentColor> visibleColors() const;

    // Records a colour just picked or copied again: it moves to the front of its group (pinned or not),
    // keeping its pin, and becomes latest(). With five pinned colours a new one only becomes latest().
    void add(const PickedColor& color);
    // Flips the pin of a listed colour; nothing for another.
    void togglePin(const PickedColor& color);
    // Empties the list and forgets latest(), removing both keys.
    void clear();

    // The rules, for the tests.
    static QList<RecentColor> pinnedFirst(const QList<RecentColor>& list);
    static QList<RecentColor> trimmed(const QList<RecentColor>& list, int count);
    static QList<RecentColor> decodeStored(const QVariant& stored);
    static QVariantList storedForm(const QList<RecentColor>& list);

private:
    void save(const QList<RecentColor>& list);

    UserDefaults& m_defaults;
    ObservationRegistrar m_registrar;
    Observed<QList<RecentColor>> m_items{m_registrar};
    Observed<std::optional<PickedColor>> m_latest{m_registrar};
};

} // namespace lumrik

#pragma once

#include "settings/NotchNavigationItem.h"

#include <QList>
#include <QVariant>

#include <optional>

namespace lumrik {

// The stored order of the navigation bar's icons on both sides of the free centre space. Every
// arrangement that is stored or read back holds each item of the canonical order exactly once.
struct NotchIconArrangement {
    QList<NotchNavigationItem> leading;
    QList<NotchNavigationItem> trailing;

    bool operator==(const NotchIconArrangement&) const = default;

    // The seven pages in the bar's page order, then the colour picker, then the settings.
    static const QList<NotchNavigationItem>& canonicalOrder();
    // Leading crypto, stocks, music, calendar, tray; trailing clipboard, converter, colour picker, settings.
    static const NotchIconArrangement& defaultArrangement();
    // Repairs an arrangement: repeats removed (an item in both lists stays leading), missing items added
    // next to their canonical neighbours.
    static NotchIconArrangement normalized(const QList<NotchNavigationItem>& leading,
                                           const QList<NotchNavigationItem>& trailing);

    // {"leading": [names], "trailing": [names]}.
    QVariantMap storedDictionary() const;
    // Nothing unless stored is a dictionary whose every value is a list of strings; unknown names are
    // dropped and the result is repaired.
    static std::optional<NotchIconArrangement> fromStored(const QVariant& stored);
    // The same from a map of name lists (the settings document's form).
    static NotchIconArrangement fromNames(const QStringList& leading, const QStringList& trailing);

    // The items shown: the settings always, the colour picker when shown in the notch, pages that are
    // enabled. The default arrangement splits the visible canonical order in two (the leading side takes
    // the extra icon); any other arrangement keeps each side's own visible items.
    static NotchIconArrangement visibleItems(const QList<NotchMode>& enabledPages, bool showsColorPicker,
                                             const QList<NotchNavigationItem>& leading,
                                             const QList<NotchNavigationItem>& trailing);
    // The edited visible list of one side with the hidden items of the stored list put back, each directly
    // after the visible item that preceded it in the stored list.
    static QList<NotchNavigationItem> reinsertingHidden(const QList<NotchNavigationItem>& stored,
                                                        const QList<NotchNavigationItem>& edited,
                                                        const QList<NotchNavigationItem>& visible);
    // How the navigation bar stores an edit of the visible lists: both sides merged with their hidden
    // items, then repaired.
    NotchIconArrangement committingEdit(const QList<NotchNavigationItem>& editedLeading,
                                        const QList<NotchNavigationItem>& editedTrailing) const;
};

} // namespace lumrik

#pragma once

#include "notch/NotchNavigationItem.h"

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
};

} // namespace lumrik

#pragma once

#include "notch/NotchDisplayStyle.h"

#include <QMap>
#include <QString>
#include <QVariant>

#include <optional>

namespace lumrik {

// The user's per-display notch choices, keyed by display identifier.
struct NotchDisplayPreferences {
    QMap<QString, NotchDisplayStyle> styles;
    bool builtInOnly = false;
    QMap<QString, double> islandOffsets;
    QMap<QString, double> islandHeightOffsets;

    bool operator==(const NotchDisplayPreferences&) const = default;

    // The layout of the island offsets that the stored form carries.
    static constexpr int kIslandLayout = 2;

    // "styles", "builtInOnly", "islandLayout" always; "islandOffsets" and "islandHeightOffsets" only when
    // not empty.
    QVariantMap storedDictionary() const;
    // Nothing unless stored is a dictionary. Styles naming no style are dropped; "builtInOnly" is false
    // unless a Boolean; the offsets are read only when "islandLayout" is an integer of 2 or more.
    static std::optional<NotchDisplayPreferences> fromStored(const QVariant& stored);
};

} // namespace lumrik

#include "notch/NotchDisplayPreferences.h"

#include "platform/UserDefaults.h"

namespace lumrik {

namespace {

QVariantMap offsetsToStored(const QMap<QString, double>& offsets)
{
    QVariantMap map;
    for (auto it = offsets.begin(); it != offsets.end(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

// The numeric entries of a stored dictionary; other entries are dropped.
QMap<QString, double> offsetsFromStored(const QVariant& stored)
{
    QMap<QString, double> offsets;
    if (stored.typeId() != QMetaType::QVariantMap)
        return offsets;
    const QVariantMap map = stored.toMap();
    for (auto it = map.begin(); it != map.end(); ++it) {
        if (UserDefaults::isNumber(it.value()))
            offsets.insert(it.key(), it.value().toDouble());
    }
    return offsets;
}

} // namespace

QVariantMap NotchDisplayPreferences::storedDictionary() const
{
    QVariantMap styleMap;
    for (auto it = styles.begin(); it != styles.end(); ++it)
        styleMap.insert(it.key(), rawValue(it.value()));
    QVariantMap stored{{QStringLiteral("styles"), styleMap},
                       {QStringLiteral("builtInOnly"), builtInOnly},
                       {QStringLiteral("islandLayout"), kIslandLayout}};
    if (!islandOffsets.isEmpty())
        stored.insert(QStringLiteral("islandOffsets"), offsetsToStored(islandOffsets));
    if (!islandHeightOffsets.isEmpty())
        stored.insert(QStringLiteral("islandHeightOffsets"), offsetsToStored(islandHeightOffsets));
    return stored;
}

std::optional<NotchDisplayPreferences> NotchDisplayPreferences::fromStored(const QVariant& stored)
{
    if (stored.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariantMap map = stored.toMap();
    NotchDisplayPreferences preferences;
    const QVariant styles = map.value(QStringLiteral("styles"));
    if (styles.typeId() == QMetaType::QVariantMap) {
        const QVariantMap styleMap = styles.toMap();
        for (auto it = styleMap.begin(); it != styleMap.end(); ++it) {
            if (it.value().typeId() != QMetaType::QString)
                continue;
            if (auto style = enumFromRaw<NotchDisplayStyle>(it.value().toString()))
                preferences.styles.insert(it.key(), *style);
        }
    }
    const QVariant builtInOnly = map.value(QStringLiteral("builtInOnly"));
    preferences.builtInOnly = UserDefaults::isBool(builtInOnly) && builtInOnly.toBool();
    const QVariant layout = map.value(QStringLiteral("islandLayout"));
    if (UserDefaults::isInteger(layout) && layout.toLongLong() >= kIslandLayout) {
        preferences.islandOffsets = offsetsFromStored(map.value(QStringLiteral("islandOffsets")));
        preferences.islandHeightOffsets = offsetsFromStored(map.value(QStringLiteral("islandHeightOffsets")));
    }
    return preferences;
}

} // namespace lumrik

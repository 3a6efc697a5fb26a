/*
 * Turns a closed-notch size into a settings dictionary and back, pulling whatever was stored into
 * the allowed offset ranges on the way in.
 */
#include "settings/ClosedNotchSize.h"

#include "platform/UserDefaults.h"

#include <algorithm>
#include <cmath>

namespace lumrik {

namespace {

double storedOffset(const QVariantMap& map, const QString& key, double low, double high)
{
    const QVariant value = map.value(key);
    if (!UserDefaults::isNumber(value))
        return 0;
    const double number = value.toDouble();
    // Must come before the clamp: NaN would pass through std::clamp unchanged, and an infinity
    // would turn into a limit instead of 0.
    if (!std::isfinite(number))
        return 0;
    return std::clamp(number, low, high);
}

} // namespace

QVariantMap ClosedNotchSize::storedDictionary() const
{
    return {{QStringLiteral("width"), widthOffset},
            {QStringLiteral("height"), heightOffset},
            {QStringLiteral("flush"), isFlush}};
}

std::optional<ClosedNotchSize> ClosedNotchSize::fromStored(const QVariant& stored)
{
    if (stored.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariantMap map = stored.toMap();
    ClosedNotchSize size;
    // A stored width of 300 becomes 120, and a stored height of -50 becomes -12.
    size.widthOffset = storedOffset(map, QStringLiteral("width"), kMinWidthOffset, kMaxWidthOffset);
    size.heightOffset = storedOffset(map, QStringLiteral("height"), kMinHeightOffset, kMaxHeightOffset);
    size.isFlush = true;
    return size;
}

} // namespace lumrik

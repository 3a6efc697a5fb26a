/*
 * Reads typed optional fields from JSON objects and tells plausible prices from impossible ones.
 * The field readers share one helper, which separates a missing value from a mistyped one and
 * clears ok only for the latter. Nothing here sets ok back to true, so one WireFields can read a
 * whole record and be checked once at the end.
 */
#include "net/WireFields.h"

#include <QJsonValue>

#include <cmath>

namespace lumrik {

namespace {
constexpr double kLeastPrice = 1e-24;
constexpr double kGreatestPrice = 1e15;

// The value, or nothing for absent and null; a value failing the type test clears ok.
template <class Test>
std::optional<QJsonValue> present(const QJsonObject& object, const char* key, bool& ok, Test test)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!test(value)) {
        // The caller gets nothing here just as for an absent key; only ok tells the two apart.
        ok = false;
        return std::nullopt;
    }
    return value;
}
} // namespace

std::optional<QString> WireFields::text(const QJsonObject& object, const char* key)
{
    const auto value = present(object, key, ok, [](const QJsonValue& v) { return v.isString(); });
    return value ? std::optional<QString>(value->toString()) : std::nullopt;
}

std::optional<double> WireFields::number(const QJsonObject& object, const char* key)
{
    const auto value = present(object, key, ok, [](const QJsonValue& v) { return v.isDouble(); });
    return value ? std::optional<double>(value->toDouble()) : std::nullopt;
}

std::optional<qint64> WireFields::integer(const QJsonObject& object, const char* key)
{
    const auto value = present(object, key, ok, [](const QJsonValue& v) {
        const double d = v.toDouble();
        return v.isDouble() && d == std::floor(d) && std::abs(d) <= 9.0e18;
    });
    return value ? std::optional<qint64>(static_cast<qint64>(value->toDouble())) : std::nullopt;
}

std::optional<bool> WireFields::boolean(const QJsonObject& object, const char* key)
{
    const auto value = present(object, key, ok, [](const QJsonValue& v) { return v.isBool(); });
    return value ? std::optional<bool>(value->toBool()) : std::nullopt;
}

std::optional<QJsonObject> WireFields::object(const QJsonObject& parent, const char* key)
{
    const auto value = present(parent, key, ok, [](const QJsonValue& v) { return v.isObject(); });
    return value ? std::optional<QJsonObject>(value->toObject()) : std::nullopt;
}

bool isPlausiblePrice(double value)
{
    // NaN fails both comparisons.
    return value >= kLeastPrice && value <= kGreatestPrice;
}

// Zero, negative and infinite values become nothing, as NaN does; no ok flag is involved.
std::optional<double> plausiblePrice(std::optional<double> value)
{
    return value && isPlausiblePrice(*value) ? value : std::nullopt;
}

} // namespace lumrik

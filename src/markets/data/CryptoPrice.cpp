/*
 * Turns price records into JSON objects and back, and converts times to the seconds count they are
 * stored as. Both directions go through small helpers that answer with a bool, so one failed field
 * ends the whole conversion with nothing and no half-filled record gets out. The key names are
 * spelled out once in the writer and once in the reader, and the two must stay in step. Reading is
 * the stricter side: besides types it checks that prices are plausible, so an object the writer
 * produced can still be refused.
 */
#include "markets/data/CryptoPrice.h"

#include "net/WireFields.h"
#include "platform/CNumber.h"

#include <QJsonValue>
#include <QLocale>
#include <QTimeZone>

#include <cmath>

namespace lumrik {

namespace {

constexpr qint64 kReferenceEpochOffset = 978307200; // 2001-01-01 00:00:00 UTC in Unix seconds

// JSON has no form for NaN or infinity, so such a value is refused before it reaches the object,
// and toJson then gives up on the whole record.
bool putNumber(QJsonObject& object, const char* key, double value)
{
    if (!std::isfinite(value))
        return false;
    object.insert(QLatin1String(key), value);
    return true;
}

// An absent value counts as success and adds no key; false comes only from a value that is present
// and not finite.
bool putOptionalNumber(QJsonObject& object, const char* key, const std::optional<double>& value)
{
    return !value || putNumber(object, key, *value);
}

// A required key: present and of the right type.
bool readString(const QJsonObject& object, const char* key, QString& out)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isString())
        return false;
    out = value.toString();
    return true;
}

bool readNumber(const QJsonObject& object, const char* key, double& out)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isDouble())
        return false;
    out = value.toDouble();
    return true;
}

bool readBool(const QJsonObject& object, const char* key, bool& out)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isBool())
        return false;
    out = value.toBool();
    return true;
}

// An optional key: missing or null gives nothing; a value of another type fails.
bool readOptionalNumber(const QJsonObject& object, const char* key, std::optional<double>& out)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        return true;
    if (!value.isDouble())
        return false;
    out = value.toDouble();
    return true;
}

bool readOptionalString(const QJsonObject& object, const char* key, std::optional<QString>& out)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        return true;
    if (!value.isString())
        return false;
    out = value.toString();
    return true;
}

} // namespace

double referenceSeconds(const QDateTime& time)
{
    // The division is done in double, so milliseconds survive as a fraction: 2001-01-01
    // 00:00:01.500 UTC is 978307201500 ms, which gives 978307201.5 - 978307200 = 1.5.
    return static_cast<double>(time.toMSecsSinceEpoch()) / 1000.0 -
           static_cast<double>(kReferenceEpochOffset);
}

QDateTime fromReferenceSeconds(double seconds)
{
    // Rounding instead of truncating matters below: the sum and product in double can land just
    // under a whole millisecond, and a cut would then move the time back by one.
    const double ms = (seconds + static_cast<double>(kReferenceEpochOffset)) * 1000.0;
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(std::llround(ms)), QTimeZone::utc());
}

std::optional<QJsonObject> CryptoPrice::toJson() const
{
    QJsonObject object;
    object.insert(QLatin1String("coinId"), coinId);
    object.insert(QLatin1String("symbol"), symbol);
    if (!putNumber(object, "price", price) || !putNumber(object, "change", change) ||
        !putOptionalNumber(object, "previousPrice", previousPrice))
        return std::nullopt;
    if (image)
        object.insert(QLatin1String("image"), *image);
    object.insert(QLatin1String("quoteCurrency"), quoteCurrency);
    if (!putOptionalNumber(object, "usdPrice", usdPrice) ||
        !putOptionalNumber(object, "marketCap", marketCap))
        return std::nullopt;
    if (marketCapRank)
        object.insert(QLatin1String("marketCapRank"), *marketCapRank);
    if (!putOptionalNumber(object, "volume24h", volume24h) ||
        !putOptionalNumber(object, "high24h", high24h) || !putOptionalNumber(object, "low24h", low24h) ||
        !putOptionalNumber(object, "weeklyChange", weeklyChange))
        return std::nullopt;
    if (source)
        object.insert(QLatin1String("source"), *source);
    object.insert(QLatin1String("isApproximate"), isApproximate);
    if (asOf)
        object.insert(QLatin1String("asOf"), referenceSeconds(*asOf));
    object.insert(QLatin1String("isStale"), isStale);
    return object;
}

std::optional<CryptoPrice> CryptoPrice::fromJson(const QJsonObject& object)
{
    CryptoPrice p;
    if (!readString(object, "coinId", p.coinId) || !readString(object, "symbol", p.symbol) ||
        !readString(object, "quoteCurrency", p.quoteCurrency) || !readNumber(object, "price", p.price) ||
        !readNumber(object, "change", p.change) || !readBool(object, "isApproximate", p.isApproximate) ||
        !readBool(object, "isStale", p.isStale))
        return std::nullopt;
    // These two are read into plain doubles first, as their fields have other types: the rank
    // needs an integer check and asOf a change of epoch.
    std::optional<double> rank;
    std::optional<double> asOf;
    if (!readOptionalNumber(object, "previousPrice", p.previousPrice) ||
        !readOptionalString(object, "image", p.image) ||
        !readOptionalNumber(object, "usdPrice", p.usdPrice) ||
        !readOptionalNumber(object, "marketCap", p.marketCap) ||
        !readOptionalNumber(object, "marketCapRank", rank) ||
        !readOptionalNumber(object, "volume24h", p.volume24h) ||
        !readOptionalNumber(object, "high24h", p.high24h) ||
        !readOptionalNumber(object, "low24h", p.low24h) ||
        !readOptionalNumber(object, "weeklyChange", p.weeklyChange) ||
        !readOptionalString(object, "source", p.source) || !readOptionalNumber(object, "asOf", asOf))
        return std::nullopt;
    // A price no market could quote is not ours: such a record was planted or spoilt. The day's range and
    // the previous price are left out as a provider's would be.
    if (!isPlausiblePrice(p.price) || (p.usdPrice && !isPlausiblePrice(*p.usdPrice)))
        return std::nullopt;
    // An implausible value here costs just the field, whereas price and usdPrice above cost the
    // record.
    p.previousPrice = plausiblePrice(p.previousPrice);
    p.high24h = plausiblePrice(p.high24h);
    p.low24h = plausiblePrice(p.low24h);
    if (rank) {
        // An integer is required; a fraction or a number beyond 64 bits is of the wrong type.
        if (*rank != std::trunc(*rank) || std::abs(*rank) > 9.0e18)
            return std::nullopt;
        // The bound above keeps this cast defined: a qint64 ends near 9.22e18, and casting a
        // double beyond it has no defined result. A rank of 12.0 becomes 12, while 12.5 has
        // already failed the record.
        p.marketCapRank = static_cast<qint64>(*rank);
    }
    if (asOf)
        p.asOf = fromReferenceSeconds(*asOf);
    return p;
}
} // namespace lumrik

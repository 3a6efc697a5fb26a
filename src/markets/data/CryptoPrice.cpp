#include "markets/data/CryptoPrice.h"

#include "platform/CNumber.h"

#include <QJsonValue>
#include <QLocale>
#include <QTimeZone>

#include <cmath>

namespace lumrik {

namespace {

constexpr qint64 kReferenceEpochOffset = 978307200; // 2001-01-01 00:00:00 UTC in Unix seconds

bool putNumber(QJsonObject& object, const char* key, double value)
{
    if (!std::isfinite(value))
        return false;
    object.insert(QLatin1String(key), value);
    return true;
}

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

bool isTrimmable(QChar c)
{
    return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
}

std::optional<QDateTime> parseHttpDate(const QString& text)
{
    const int lastSpace = text.lastIndexOf(QLatin1Char(' '));
    if (lastSpace < 0)
        return std::nullopt;
    const QString zone = text.mid(lastSpace + 1);
    if (zone != QLatin1String("GMT") && zone != QLatin1String("UTC"))
        return std::nullopt;
    QDateTime date =
        QLocale::c().toDateTime(text.left(lastSpace), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss"));
    if (!date.isValid())
        return std::nullopt;
    date.setTimeZone(QTimeZone::utc());
    return date;
}

} // namespace

double referenceSeconds(const QDateTime& time)
{
    return static_cast<double>(time.toMSecsSinceEpoch()) / 1000.0 -
           static_cast<double>(kReferenceEpochOffset);
}

QDateTime fromReferenceSeconds(double seconds)
{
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
    if (rank) {
        // An integer is required; a fraction or a number beyond 64 bits is of the wrong type.
        if (*rank != std::trunc(*rank) || std::abs(*rank) > 9.0e18)
            return std::nullopt;
        p.marketCapRank = static_cast<qint64>(*rank);
    }
    if (asOf)
        p.asOf = fromReferenceSeconds(*asOf);
    return p;
}

std::optional<double> parseRetryAfter(const std::optional<QString>& value, const QDateTime& now)
{
    if (!value)
        return std::nullopt;
    qsizetype begin = 0;
    qsizetype end = value->size();
    while (begin < end && isTrimmable(value->at(begin)))
        ++begin;
    while (end > begin && isTrimmable(value->at(end - 1)))
        --end;
    const QString text = value->mid(begin, end - begin);
    if (text.isEmpty())
        return std::nullopt;
    if (auto seconds = parseCNumber(text)) {
        if (std::isnan(*seconds) || *seconds < 0)
            return 0.0;
        return *seconds;
    }
    if (auto date = parseHttpDate(text)) {
        const double wait = static_cast<double>(now.msecsTo(*date)) / 1000.0;
        return wait < 0 ? 0.0 : wait;
    }
    return std::nullopt;
}

} // namespace lumrik

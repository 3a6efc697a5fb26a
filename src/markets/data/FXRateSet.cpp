/*
 * Builds, stores and looks up sets of dollar rates. stored() decodes the bytes kept in
 * UserDefaults and turns to builtIn() when there are none or they do not decode; builtIn() reads
 * the shipped snapshot and turns to fallback(), the compiled table, so a caller of stored() gets a
 * set either way. Both JSON readers refuse the whole input when a rate has the wrong type. Table
 * keys have to be upper-case, because rate() converts the code it is asked for and not the keys.
 * The built-in sets are marked approximate and carry a fetch time in the distant past.
 */
#include "markets/data/FXRateSet.h"

#include "common/FXPolicy.h"
#include "common/ResourceBundle.h"
#include "markets/data/CryptoPrice.h"
#include "net/WireFields.h"
#include "platform/UserDefaults.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <charconv>
#include <cmath>
#include <limits>

namespace lumrik {

namespace {

std::optional<QJsonObject> jsonObject(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

// A piece of a day text: an optional "+" and decimal digits, within 64 bits.
std::optional<qint64> dayPiece(QStringView piece)
{
    // One plus sign is dropped because from_chars takes none: "+12" reads as 12, while "++12" and
    // a lone "+" give nothing.
    if (piece.startsWith(QLatin1Char('+')))
        piece = piece.mid(1);
    if (piece.isEmpty())
        return std::nullopt;
    const QByteArray latin = piece.toLatin1();
    qint64 value = 0;
    const char* end = latin.constData() + latin.size();
    const auto [ptr, ec] = std::from_chars(latin.constData(), end, value);
    // from_chars would accept a leading minus, so the first character is tested as a digit too.
    // The end test turns down trailing text: "14T00" stops at the "T" and gives nothing.
    if (ec != std::errc() || ptr != end || !std::isdigit(static_cast<unsigned char>(latin.front())))
        return std::nullopt;
    // toLatin1 turns characters beyond Latin-1 into '?', which never reads as a digit.
    return value;
}

// A stored date (seconds since 2001-01-01 UTC); nothing when it is not finite or beyond any calendar date
// (about ±300,000 years, far within the milliseconds a date holds).
std::optional<QDateTime> storedDate(double seconds)
{
    if (!std::isfinite(seconds) || std::abs(seconds) > 1e13)
        return std::nullopt;
    return fromReferenceSeconds(seconds);
}

FXRateSet makeFallback()
{
    static const std::pair<const char*, double> table[] = {
        {"EUR", 0.89287}, {"GBP", 0.75441}, {"JPY", 158.45}, {"CAD", 1.4221},  {"AUD", 1.4316},
        {"CHF", 0.83258}, {"CNY", 6.6876},  {"TRY", 49.374}, {"KRW", 1338.6},  {"BRL", 5.017},
        {"SGD", 1.2806},  {"HKD", 7.8542},  {"CZK", 21.765}, {"DKK", 6.6812},  {"HUF", 325.09},
        {"IDR", 17902},   {"ILS", 3.0748},  {"ISK", 121.78}, {"INR", 95.16},   {"MXN", 18.3657},
        {"MYR", 4.0839},  {"NOK", 9.5194},  {"NZD", 1.781},  {"PHP", 62.797},  {"PLN", 3.9064},
        {"RON", 4.7708},  {"SEK", 9.9819},  {"THB", 33.569}, {"ZAR", 16.4606},
    };
    FXRateSet set;
    for (const auto& [code, value] : table)
        set.unitsPerUSD.insert(QString::fromLatin1(code), value);
    set.asOf = QDateTime(QDate(2026, 10, 14), QTime(0, 0), Qt::UTC);
    set.fetchedAt = FXRateSet::distantPast();
    set.source = QStringLiteral("Built-in");
    // This mark lets the service look for a refresh while it holds this set, and makes
    // isApproximateFor() true for whatever code is asked.
    set.isApproximate = true;
    return set;
}

// No resource path, a file that does not open, one above 1 MiB and a snapshot that does not decode
// all end in the compiled table.
FXRateSet loadBuiltIn()
{
    const std::optional<QString> path =
        ResourceBundle::resourcePath(QStringLiteral("FX/rates-snapshot.json"));
    if (!path)
        return FXRateSet::fallback();
    QFile file(*path);
    // The snapshot is a few kilobytes; anything far larger is not ours.
    if (!file.open(QIODevice::ReadOnly) || file.size() > 1024 * 1024)
        return FXRateSet::fallback();
    return FXRateSet::decodeSnapshot(file.readAll()).value_or(FXRateSet::fallback());
}

} // namespace

// Starts at 1 January of the year and adds months, then days, which is what makes out-of-range
// parts roll over instead of failing: 2026-02-31 is 1 February plus 30 days, so 3 March 2026.
std::optional<QDateTime> parseFXDay(const QString& text)
{
    QList<qint64> numbers;
    for (const QStringView piece : QStringView(text).split(QLatin1Char('-'), Qt::SkipEmptyParts)) {
        if (const auto value = dayPiece(piece))
            numbers.push_back(*value);
    }
    if (numbers.size() != 3)
        return std::nullopt;
    constexpr qint64 intMax = std::numeric_limits<int>::max();
    constexpr qint64 intMin = std::numeric_limits<int>::min();
    // The lowest int is shut out as well, so that the month minus 1 still fits an int in the cast
    // below.
    const auto fits = [](qint64 value) { return value > intMin && value <= intMax; };
    if (!fits(numbers[0]) || !fits(numbers[1]))
        return std::nullopt;
    // QDate has no year 0, so a text such as "0-5-1" ends here.
    const QDate year(static_cast<int>(numbers[0]), 1, 1);
    if (!year.isValid())
        return std::nullopt;
    const QDate month = year.addMonths(static_cast<int>(numbers[1] - 1));
    // The bound of 2^40 days either way keeps the day sum far from 64-bit overflow; whether the
    // resulting date exists is tested after the addition.
    if (!month.isValid() || numbers[2] < -(qint64(1) << 40) || numbers[2] > (qint64(1) << 40))
        return std::nullopt;
    const QDate day = month.addDays(numbers[2] - 1);
    if (!day.isValid())
        return std::nullopt;
    return QDateTime(day, QTime(0, 0), Qt::UTC);
}

std::optional<double> FXRateSet::rate(const QString& code) const
{
    const QString upper = code.toUpper();
    if (upper == QLatin1String("USD"))
        return 1.0;
    // The value is tested at each lookup because decode() lets a zero or negative number into the
    // table. Such a code then counts as having no rate.
    const auto it = unitsPerUSD.constFind(upper);
    if (it == unitsPerUSD.constEnd() || !isPlausiblePrice(*it))
        return std::nullopt;
    return *it;
}

bool FXRateSet::isApproximateFor(const QString& code) const
{
    return isApproximate || communityCodes.contains(code.toUpper());
}

const QString& FXRateSet::storeKey()
{
    static const QString key = QStringLiteral("fxRates");
    return key;
}

std::optional<QByteArray> FXRateSet::encoded() const
{
    QJsonObject table;
    for (auto it = unitsPerUSD.constBegin(); it != unitsPerUSD.constEnd(); ++it) {
        // Qt's JSON writes NaN and infinity as null, which decode() would refuse on the next
        // start, so the set is turned down before it can be stored.
        if (!std::isfinite(*it))
            return std::nullopt;
        table.insert(it.key(), *it);
    }
    if (!asOf.isValid() || !fetchedAt.isValid())
        return std::nullopt;
    // QSet has no fixed order, so two equal sets may encode to different bytes. Compare the sets
    // themselves, not their stored forms.
    QJsonArray community;
    for (const QString& code : communityCodes)
        community.append(code);
    const QJsonObject object{{QStringLiteral("unitsPerUSD"), table},
                             {QStringLiteral("asOf"), referenceSeconds(asOf)},
                             {QStringLiteral("fetchedAt"), referenceSeconds(fetchedAt)},
                             {QStringLiteral("source"), source},
                             {QStringLiteral("isApproximate"), isApproximate},
                             {QStringLiteral("communityCodes"), community}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<FXRateSet> FXRateSet::decode(const QByteArray& bytes)
{
    const std::optional<QJsonObject> object = jsonObject(bytes);
    if (!object)
        return std::nullopt;
    const QJsonValue table = object->value(QLatin1String("unitsPerUSD"));
    const QJsonValue asOf = object->value(QLatin1String("asOf"));
    const QJsonValue fetchedAt = object->value(QLatin1String("fetchedAt"));
    const QJsonValue source = object->value(QLatin1String("source"));
    const QJsonValue approximate = object->value(QLatin1String("isApproximate"));
    const QJsonValue community = object->value(QLatin1String("communityCodes"));
    if (!table.isObject() || !asOf.isDouble() || !fetchedAt.isDouble() || !source.isString() ||
        !approximate.isBool())
        return std::nullopt;
    FXRateSet set;
    const QJsonObject rates = table.toObject();
    // One rate that is not a finite number fails the whole set, so a caller never gets part of a
    // table. Keys are kept as written, without a change of case.
    for (auto it = rates.constBegin(); it != rates.constEnd(); ++it) {
        if (!it->isDouble() || !std::isfinite(it->toDouble()))
            return std::nullopt;
        set.unitsPerUSD.insert(it.key(), it->toDouble());
    }
    const auto asOfDate = storedDate(asOf.toDouble());
    const auto fetchedDate = storedDate(fetchedAt.toDouble());
    if (!asOfDate || !fetchedDate)
        return std::nullopt;
    set.asOf = *asOfDate;
    set.fetchedAt = *fetchedDate;
    set.source = source.toString();
    set.isApproximate = approximate.toBool();
    // A missing or null list reads as no community codes; a value of another type, or an element
    // that is not a string, fails the set.
    if (!community.isUndefined() && !community.isNull()) {
        if (!community.isArray())
            return std::nullopt;
        for (const QJsonValue& code : community.toArray()) {
            if (!code.isString())
                return std::nullopt;
            set.communityCodes.insert(code.toString());
        }
    }
    return set;
}

FXRateSet FXRateSet::stored(const UserDefaults& defaults)
{
    if (const std::optional<QByteArray> data = defaults.data(storeKey())) {
        // Bytes that do not decode are passed over and stay in the store, as the defaults are
        // read-only here.
        if (auto set = decode(*data))
            return std::move(*set);
    }
    return builtIn();
}

const FXRateSet& FXRateSet::builtIn()
{
    // A local static is initialised on the first call, and once even if two threads arrive
    // together. A snapshot that changes on disk later is not seen.
    static const FXRateSet set = loadBuiltIn();
    return set;
}

std::optional<FXRateSet> FXRateSet::decodeSnapshot(const QByteArray& bytes)
{
    const std::optional<QJsonObject> object = jsonObject(bytes);
    if (!object)
        return std::nullopt;
    const QJsonValue asOf = object->value(QLatin1String("asOf"));
    const QJsonValue source = object->value(QLatin1String("source"));
    const QJsonValue table = object->value(QLatin1String("unitsPerUSD"));
    // "source" has to be a string for the snapshot to read, but its text is not kept: the set is
    // named "Built-in" below.
    if (!asOf.isString() || !source.isString() || !table.isObject())
        return std::nullopt;
    const std::optional<QDateTime> day = parseFXDay(asOf.toString());
    if (!day)
        return std::nullopt;
    FXRateSet set;
    const QJsonObject rates = table.toObject();
    for (auto it = rates.constBegin(); it != rates.constEnd(); ++it) {
        if (!it->isDouble())
            return std::nullopt; // a value of another type fails the whole reading
        const QString code = it.key().toUpper();
        // QJsonObject walks its keys in sorted order, so of "EUR" and "eur" the upper-case key
        // comes first and wins. The other one counts when the first has no plausible rate.
        if (isPlausiblePrice(it->toDouble()) && !set.unitsPerUSD.contains(code))
            set.unitsPerUSD.insert(code, it->toDouble());
    }
    set.asOf = *day;
    set.fetchedAt = distantPast();
    set.source = QStringLiteral("Built-in");
    set.isApproximate = true;
    // Runs after the whole table is read and goes through rate(). One reference code without a
    // rate turns the snapshot down, and loadBuiltIn() then takes the compiled table instead of a
    // set with gaps.
    for (const QString& code : referenceCodes()) {
        if (code != QLatin1String("USD") && !set.rate(code))
            return std::nullopt;
    }
    return set;
}

const FXRateSet& FXRateSet::fallback()
{
    static const FXRateSet set = makeFallback();
    return set;
}

const QStringList& FXRateSet::referenceCodes()
{
    return FXPolicy::referenceCodes();
}

// KrakenProvider::decodePairs() uses this set to drop currency pairs such as EUR/USD, so a code
// missing here would be listed as a coin.
const QSet<QString>& FXRateSet::knownFiatCodes()
{
    static const QSet<QString> codes = [] {
        QSet<QString> set(referenceCodes().cbegin(), referenceCodes().cend());
        set.insert(QStringLiteral("AED"));
        return set;
    }();
    return codes;
}

// A real date and not an invalid QDateTime, since encoded() refuses invalid dates. It lies about
// 6.3e10 seconds before 2001, well inside the 1e13 that storedDate() accepts, so it can also be
// read back.
const QDateTime& FXRateSet::distantPast()
{
    static const QDateTime date = QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
    return date;
}

} // namespace lumrik

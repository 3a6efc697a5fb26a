/*
 * Stores each chart as a small JSON file whose name is a hash of coin, range and currency, and
 * reads it back under strict checks. save() writes the fields that decode() later compares with
 * the request, so the two must change together. A successful write is followed by prune(), which
 * deletes the oldest files beyond the limit. An empty directory makes filePath() return nothing,
 * and that switches off loading and saving.
 */
#include "markets/crypto/CryptoChartDiskCache.h"

#include "markets/data/CryptoPrice.h"
#include "net/WireFields.h"
#include "platform/AppPaths.h"
#include "platform/JsonFile.h"
#include "platform/Log.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <limits>

namespace lumrik {

namespace {

// The most that load() asks to read from one chart file.
constexpr qint64 kMaxChartFileBytes = 8 * 1024 * 1024;

} // namespace

CryptoChartDiskCache CryptoChartDiskCache::standard()
{
    return CryptoChartDiskCache(AppPaths::productSupportPath(QStringLiteral("MarketData/charts")));
}

QString CryptoChartDiskCache::filePath(const QString& coinId, TimeRange range, const QString& currency) const
{
    if (m_directory.isEmpty())
        return {};
    // The line breaks keep the three parts apart, so that different triples cannot run together
    // into one text. Changing this text or the digest renames the files, and charts already stored
    // are no longer found.
    const QString text =
        coinId + QLatin1Char('\n') + TimeRanges::rawValue(range) + QLatin1Char('\n') + currency.toUpper();
    const QByteArray digest = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256);
    // The first 16 digest bytes give the 32 hex digits of the name. The "chart-" prefix and
    // ".json" ending must match the filter in prune().
    const QString name =
        QStringLiteral("chart-") + QString::fromLatin1(digest.left(16).toHex()) + QStringLiteral(".json");
    return QDir(m_directory).filePath(name);
}

std::optional<CryptoDetailData> CryptoChartDiskCache::load(const QString& coinId, TimeRange range,
                                                           const QString& currency) const
{
    const QString path = filePath(coinId, range, currency);
    if (path.isEmpty())
        return std::nullopt;
    auto bytes = readFileBytes(path, kMaxChartFileBytes);
    if (!bytes)
        return std::nullopt;
    return decode(*bytes, coinId, range, currency);
}

std::optional<CryptoDetailData> CryptoChartDiskCache::decode(const QByteArray& bytes, const QString& coinId,
                                                             TimeRange range, const QString& currency)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();
    const QJsonValue version = root.value(QLatin1String("v"));
    const QJsonValue storedCoin = root.value(QLatin1String("coinId"));
    const QJsonValue storedRange = root.value(QLatin1String("range"));
    const QJsonValue storedCurrency = root.value(QLatin1String("currency"));
    const QJsonValue fetchedAt = root.value(QLatin1String("fetchedAt"));
    const QJsonValue points = root.value(QLatin1String("points"));
    if (!version.isDouble() || !storedCoin.isString() || !storedRange.isString() ||
        !storedCurrency.isString() || !fetchedAt.isDouble() || !points.isArray())
        return std::nullopt;
    // The file name holds only a shortened hash, so the identity is checked against the contents
    // as well. The currency is compared in upper case, as save() writes it.
    if (version.toDouble() != 1 || storedCoin.toString() != coinId ||
        storedRange.toString() != TimeRanges::rawValue(range) ||
        storedCurrency.toString() != currency.toUpper())
        return std::nullopt;
    // Inner arrays must all be arrays of numbers for the file to decode; bad points are then skipped.
    std::vector<ChartDataPoint> kept;
    for (const QJsonValue& item : points.toArray()) {
        if (!item.isArray())
            return std::nullopt;
        const QJsonArray pair = item.toArray();
        for (const QJsonValue& number : pair) {
            if (!number.isDouble())
                return std::nullopt;
        }
        // An array of numbers with the wrong length costs only that point, whereas a non-array
        // item or a non-number above rejects the file.
        if (pair.size() != 2)
            continue;
        const double time = pair.at(0).toDouble();
        const double price = pair.at(1).toDouble();
        // The time bound protects the conversion below: 1.0e14 seconds become 1.0e17 milliseconds,
        // well inside qint64.
        if (!std::isfinite(time) || !isPlausiblePrice(price) || std::abs(time) > 1.0e14)
            continue;
        kept.emplace_back(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(std::llround(time * 1000.0)),
                                                         QTimeZone::utc()),
                          price);
    }
    // Counted after the skipping, so a file with three points of which two are bad yields no
    // chart.
    if (kept.size() < 2)
        return std::nullopt;
    CryptoDetailData detail;
    detail.chartData = std::move(kept);
    detail.timeRange = range;
    detail.quoteCurrency = storedCurrency.toString();
    // fetchedAt is stored in reference seconds, while the points use seconds since the Unix epoch;
    // the two scales must not be mixed.
    detail.fetchedAt = fromReferenceSeconds(fetchedAt.toDouble());
    return detail;
}

void CryptoChartDiskCache::save(const CryptoDetailData& detail, const QString& coinId) const
{
    // decode() would refuse a chart of fewer than two points, so writing one would only replace a
    // usable file.
    if (detail.isUnavailable || detail.chartData.size() < 2)
        return;
    const QString path = filePath(coinId, detail.timeRange, detail.quoteCurrency);
    if (path.isEmpty())
        return;
    QJsonArray points;
    for (const ChartDataPoint& point : detail.chartData) {
        const double time = static_cast<double>(point.timestamp.toMSecsSinceEpoch()) / 1000.0;
        // JSON has no form for NaN or infinity. One such price gives up the whole save before
        // anything is written, so an earlier file for this chart stays as it was.
        if (!std::isfinite(point.price)) {
            qCCritical(log::crypto, "Could not save a chart: %s", "EncodingError");
            return;
        }
        points.append(QJsonArray{time, point.price});
    }
    QJsonObject root;
    root.insert(QLatin1String("v"), 1);
    root.insert(QLatin1String("coinId"), coinId);
    root.insert(QLatin1String("range"), TimeRanges::rawValue(detail.timeRange));
    root.insert(QLatin1String("currency"), detail.quoteCurrency.toUpper());
    root.insert(QLatin1String("fetchedAt"), referenceSeconds(detail.fetchedAt));
    root.insert(QLatin1String("points"), points);
    auto written = writeJsonFile(path, QJsonDocument(root), QJsonDocument::Compact);
    if (!written) {
        qCCritical(log::crypto, "Could not save a chart: %s", "FileError");
        return;
    }
    // Reached only after a successful write, so a failed save removes no older chart.
    prune();
}

void CryptoChartDiskCache::prune() const
{
    if (m_directory.isEmpty())
        return;
    QDir folder(m_directory);
    if (!folder.exists())
        return;
    // Listing order: by name, so equal dates keep a stable order.
    const QFileInfoList entries = folder.entryInfoList({QStringLiteral("chart-*.json")},
                                                       QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    if (entries.size() <= m_limit)
        return;
    std::vector<std::pair<QDateTime, QString>> files;
    for (const QFileInfo& info : entries) {
        QDateTime modified = info.lastModified();
        // A file without a readable date is treated as extremely old, so it sorts first and is
        // among the first to go.
        if (!modified.isValid())
            modified = QDateTime::fromMSecsSinceEpoch(std::numeric_limits<qint64>::min() / 2);
        files.emplace_back(modified, info.absoluteFilePath());
    }
    std::stable_sort(files.begin(), files.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // The list is sorted oldest first: with 66 files and a limit of 64, the first two are removed.
    const auto excess = static_cast<qsizetype>(files.size()) - m_limit;
    for (qsizetype i = 0; i < excess; ++i)
        QFile::remove(files[static_cast<size_t>(i)].second); // a failed removal is ignored
}

} // namespace lumrik

/*
 * Reads and writes the stock quotes and charts as small versioned JSON files. Both kinds share one
 * envelope, an object with a version and one named array, which versionOneArray checks on reading
 * and write builds on saving. Loading turns the elements into records and then filters them by
 * symbol; saving converts every record before the file is touched. An absent folder turns each of
 * these operations into an empty answer.
 */
#include "markets/stocks/StockDiskCache.h"

#include "markets/stocks/StockCatalog.h"
#include "platform/JsonFile.h"
#include "platform/Log.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>

#include <algorithm>

namespace lumrik {

namespace {
// The array under key of a version-1 document, or nothing.
std::optional<QJsonArray> versionOneArray(const QString& path, const char* key)
{
    const auto document = readJsonFile(path, StockDiskCache::kMaxReadBytes);
    if (!document || !document->isObject())
        return std::nullopt;
    const QJsonObject object = document->object();
    const QJsonValue version = object.value(QLatin1String("v"));
    const QJsonValue array = object.value(QLatin1String(key));
    // A missing key gives an undefined value, which fails these tests just like one of the wrong
    // type. So a file without a version is refused as well.
    if (!version.isDouble() || version.toDouble() != 1 || !array.isArray())
        return std::nullopt;
    return array.toArray();
}

bool write(const QString& path, const char* key, const QJsonArray& array)
{
    const QJsonObject object{{QStringLiteral("v"), 1}, {QLatin1String(key), array}};
    const auto written = writeFileAtomically(path, QJsonDocument(object).toJson(QJsonDocument::Compact));
    if (!written) {
        qCCritical(log::stocks).noquote()
            << QStringLiteral("Stock cache write failed: %1").arg(written.error().message);
        return false;
    }
    return true;
}

void logRefused()
{
    qCCritical(log::stocks).noquote() << QStringLiteral("Stock cache write failed: a number is not finite");
}
} // namespace

StockDiskCache StockDiskCache::standard()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // With no data location the cache has no folder, and its loads and saves give up early.
    if (base.isEmpty())
        return StockDiskCache(std::nullopt);
    return StockDiskCache(QDir(base).filePath(QStringLiteral("Stocks")));
}

// Dereferences the folder, so callers must have checked that there is one.
QString StockDiskCache::chartsFolder() const
{
    return QDir(*m_directory).filePath(QStringLiteral("charts"));
}

QString StockDiskCache::chartFile(const QString& symbol) const
{
    return QDir(chartsFolder()).filePath(QStringLiteral("c-") + symbol + QStringLiteral(".json"));
}

std::vector<StockQuote> StockDiskCache::loadQuotes() const
{
    std::vector<StockQuote> quotes;
    if (!m_directory)
        return quotes;
    const auto array = versionOneArray(QDir(*m_directory).filePath(QStringLiteral("quotes.json")), "quotes");
    if (!array)
        return quotes;
    // Two degrees of strictness: an element that can't be read empties the whole answer, while a
    // readable quote whose symbol isn't in normal form is only left out.
    for (const QJsonValue& value : *array) {
        auto quote = value.isObject() ? StockJson::quoteFromJson(value.toObject()) : std::nullopt;
        if (!quote)
            return {}; // one unreadable quote spoils the file
        if (StockCatalog::normalizedSymbol(quote->symbol) == quote->symbol)
            quotes.push_back(std::move(*quote));
    }
    return quotes;
}

// Takes the list by value because it is sorted here. The fixed order makes the same quotes give
// the same file, whatever order they came in.
bool StockDiskCache::saveQuotes(std::vector<StockQuote> quotes) const
{
    if (!m_directory)
        return false;
    std::stable_sort(quotes.begin(), quotes.end(),
                     [](const StockQuote& a, const StockQuote& b) { return a.symbol < b.symbol; });
    QJsonArray array;
    for (const StockQuote& quote : quotes) {
        const auto json = StockJson::toJson(quote);
        // Leaving before write is what keeps the old file: one refused quote means that none of
        // the new ones are stored.
        if (!json) {
            logRefused();
            return false;
        }
        array.append(*json);
    }
    return write(QDir(*m_directory).filePath(QStringLiteral("quotes.json")), "quotes", array);
}

std::vector<StockChart> StockDiskCache::loadCharts(const QString& symbol) const
{
    std::vector<StockChart> charts;
    if (!m_directory || !StockCatalog::normalizedSymbol(symbol))
        return charts;
    const auto array = versionOneArray(chartFile(symbol), "charts");
    if (!array)
        return charts;
    for (const QJsonValue& value : *array) {
        auto chart = value.isObject() ? StockJson::chartFromJson(value.toObject()) : std::nullopt;
        if (!chart)
            return {};
        // The file's name alone isn't relied on: a chart of another symbol or with an unknown
        // range is skipped, and the others still load.
        if (chart->symbol == symbol && TimeRanges::fromRawValue(chart->range))
            charts.push_back(std::move(*chart));
    }
    return charts;
}

bool StockDiskCache::saveCharts(const std::vector<StockChart>& charts, const QString& symbol) const
{
    // Only normal-form symbols name files: never a path of their own.
    if (!m_directory || StockCatalog::normalizedSymbol(symbol) != symbol)
        return false;
    QJsonArray array;
    for (const StockChart& chart : charts) {
        // Charts of other symbols are passed over without an error. If none is left, an empty
        // array is written, replacing the earlier charts.
        if (chart.symbol != symbol)
            continue;
        const auto json = StockJson::toJson(chart);
        if (!json) {
            logRefused();
            return false;
        }
        array.append(*json);
    }
    return write(chartFile(symbol), "charts", array);
}

// The names in keep are compared exactly, including case, with the symbols in the file names. An
// empty set removes every chart file.
void StockDiskCache::pruneCharts(const QSet<QString>& keep) const
{
    if (!m_directory)
        return;
    QDir folder(chartsFolder());
    if (!folder.exists())
        return;
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        // Files that don't follow the chart naming pattern are left alone.
        if (!name.endsWith(QLatin1String(".json")) || !name.startsWith(QLatin1String("c-")))
            continue;
        // Cuts off the two characters of "c-" and the five of ".json": "c-AAPL.json" has 11
        // characters, so 4 are taken from position 2, giving "AAPL".
        const QString symbol = name.mid(2, name.size() - 2 - 5);
        if (!keep.contains(symbol))
            QFile::remove(folder.filePath(name));
    }
}

} // namespace lumrik

/*
 * Keeps an in-memory table of stock records by symbol and mirrors it to one JSON array in the user
 * defaults. The constructor lays down the built-in records, then overlays what was stored. Lookups
 * read the table alone, while a new or changed record goes through record, which updates the table
 * and has save rewrite the whole array. The symbol rule is shared: stored records must already be
 * in the form that normalizedSymbol gives.
 */
#include "markets/stocks/StockCatalog.h"

#include "platform/GraphemeCount.h"
#include "platform/UserDefaults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <algorithm>

namespace lumrik {

namespace {
bool inAlphabet(char32_t c)
{
    return (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') || c == U'.' || c == U'^' || c == U'=' ||
           c == U'-';
}

// Trims white space and line breaks of the whole Unicode set from both ends.
QString trimmedUnicode(const QString& text)
{
    const auto isSpace = [](char32_t c) { return QChar::isSpace(c); };
    const QList<uint> scalars = text.toUcs4();
    auto first = std::find_if_not(scalars.begin(), scalars.end(), isSpace);
    // The backward search stops at first, so a text of white space alone gives last equal to first
    // and an empty string.
    auto last = std::find_if_not(scalars.rbegin(), std::make_reverse_iterator(first), isSpace).base();
    return QString::fromUcs4(
        reinterpret_cast<const char32_t*>(scalars.constData()) + (first - scalars.begin()), last - first);
}

} // namespace

bool isValidStockSymbol(const QString& text)
{
    const QList<uint> scalars = text.toUcs4();
    return std::all_of(scalars.begin(), scalars.end(), [](uint c) { return inAlphabet(c); });
}

std::optional<QString> StockCatalog::normalizedSymbol(const QString& symbol)
{
    // QString::toUpper applies the full mappings (ß gives SS).
    const QString upper = trimmedUnicode(symbol).toUpper();
    // The size is in UTF-16 units and is tested first, so a very long text is turned away before
    // its graphemes are counted.
    if (upper.isEmpty() || upper.size() > 60)
        return std::nullopt;
    const int length = graphemeCount(upper);
    if (length < 1 || length > 15 || !isValidStockSymbol(upper))
        return std::nullopt;
    return upper;
}

StockCatalog::StockCatalog(UserDefaults& defaults, std::function<QStringList()> followed)
    : m_defaults(defaults), m_followed(std::move(followed))
{
    m_infos.insert(QStringLiteral("SPY"),
                   StockInfo{QStringLiteral("SPY"), QStringLiteral("SPDR S&P 500 ETF Trust"),
                             QStringLiteral("NYSEArca"), StockKind::Etf});
    m_infos.insert(QStringLiteral("AAPL"), StockInfo{QStringLiteral("AAPL"), QStringLiteral("Apple Inc."),
                                                     QStringLiteral("NASDAQ"), StockKind::Equity});
    const auto data = m_defaults.data(defaultsKey());
    if (!data)
        return;
    const QJsonDocument document = QJsonDocument::fromJson(*data);
    if (!document.isArray())
        return;
    // Elements are gathered here and reach the table only after the last one has parsed, so a bad
    // element leaves the built-in records alone in it.
    std::vector<StockInfo> stored;
    for (const QJsonValue& value : document.array()) {
        auto info = value.isObject() ? StockJson::infoFromJson(value.toObject()) : std::nullopt;
        if (!info)
            return; // one bad element spoils the whole list
        stored.push_back(std::move(*info));
    }
    // A stored symbol must equal its own normal form: "aapl" would become "AAPL", differs, and is
    // dropped without harming the rest. Of two records with the same symbol the later one wins.
    for (StockInfo& info : stored)
        if (normalizedSymbol(info.symbol) == info.symbol)
            m_infos.insert(info.symbol, std::move(info));
}

QString StockCatalog::name(const QString& symbol) const
{
    const auto it = m_infos.constFind(symbol);
    return it == m_infos.constEnd() ? symbol : it->name;
}

std::optional<StockInfo> StockCatalog::info(const QString& symbol) const
{
    const auto it = m_infos.constFind(symbol);
    if (it == m_infos.constEnd())
        return std::nullopt;
    return *it;
}

void StockCatalog::record(const StockInfo& info)
{
    // The comparison with the held record spares a rewrite of the whole list when nothing changed.
    const auto it = m_infos.constFind(info.symbol);
    if (it != m_infos.constEnd() && *it == info)
        return;
    m_infos.insert(info.symbol, info);
    save();
}

void StockCatalog::recordQuote(const StockQuote& quote)
{
    // A symbol already in the table keeps its record, even if the quote carries another name or
    // exchange.
    if (m_infos.contains(quote.symbol))
        return;
    record(StockInfo{quote.symbol, quote.name.value_or(quote.symbol),
                     quote.exchangeName.value_or(quote.exchangeCode), quote.kind});
}

void StockCatalog::save()
{
    const QStringList followedList = m_followed ? m_followed() : QStringList();
    const QSet<QString> followed(followedList.begin(), followedList.end());
    std::vector<const StockInfo*> records;
    records.reserve(static_cast<size_t>(m_infos.size()));
    for (const StockInfo& info : std::as_const(m_infos))
        records.push_back(&info);
    // The order only separates followed from other symbols; within each group the hash's order
    // stays. With 150 followed and 100 other symbols, all 150 and 50 of the others are written,
    // while the table in memory keeps all 250.
    std::stable_sort(records.begin(), records.end(), [&followed](const StockInfo* a, const StockInfo* b) {
        return followed.contains(a->symbol) && !followed.contains(b->symbol);
    });
    QJsonArray array;
    for (size_t i = 0; i < records.size() && i < static_cast<size_t>(kMaxStoredRecords); ++i)
        array.append(StockJson::toJson(*records[i]));
    m_defaults.set(defaultsKey(), QJsonDocument(array).toJson(QJsonDocument::Compact));
}

} // namespace lumrik

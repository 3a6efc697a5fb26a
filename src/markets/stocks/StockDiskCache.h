#pragma once

#include "markets/stocks/StockRecords.h"

#include <QSet>
#include <QString>

#include <optional>
#include <vector>

namespace lumrik {

// The last stock quotes and charts between launches: "quotes.json" and one "charts/c-<SYMBOL>.json" per
// followed symbol in its folder (version 1, dates as seconds since 2001). Reads never fail loudly (a
// missing, broken, oversized or other-version file reads as empty); writes are atomic, and a write with a
// non-finite number is refused and logged, leaving the old file. Without a folder nothing is done.
class StockDiskCache {
public:
    explicit StockDiskCache(std::optional<QString> directory) : m_directory(std::move(directory)) {}
    // AppDataLocation/Stocks; created at the first write.
    static StockDiskCache standard();

    const std::optional<QString>& directory() const { return m_directory; }

    std::vector<StockQuote> loadQuotes() const;
    // Sorted by symbol.
    bool saveQuotes(std::vector<StockQuote> quotes) const;
    std::vector<StockChart> loadCharts(const QString& symbol) const;
    bool saveCharts(const std::vector<StockChart>& charts, const QString& symbol) const;
    // Deletes the chart files of every symbol not kept.
    void pruneCharts(const QSet<QString>& keep) const;

    static constexpr qint64 kMaxReadBytes = 8 * 1024 * 1024;

private:
    QString chartsFolder() const;
    QString chartFile(const QString& symbol) const;

    std::optional<QString> m_directory;
};

} // namespace lumrik

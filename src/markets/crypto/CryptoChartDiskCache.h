#pragma once

#include "markets/data/ChartRecords.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace lumrik {

// One JSON file per coin, range and currency ("chart-<32 hex>.json"), at most 64 of them, so a chart
// can be drawn at once after a restart or on another display. Every operation may run on any thread.
class CryptoChartDiskCache {
public:
    // A cache over folder; an empty folder disables every operation.
    explicit CryptoChartDiskCache(QString directory, int limit = 64)
        : m_directory(std::move(directory)), m_limit(limit)
    {}
    // The program's folder "Lumrik/MarketData/charts" under the XDG data home (not created here).
    static CryptoChartDiskCache standard();

    const QString& directory() const { return m_directory; }
    int limit() const { return m_limit; }

    // The file of a chart; empty when the cache is disabled.
    QString filePath(const QString& coinId, TimeRange range, const QString& currency) const;
    // The stored chart when its file is readable, well-formed, of version 1, names this coin, range and
    // currency (upper case) and holds at least two valid points; nothing otherwise.
    std::optional<CryptoDetailData> load(const QString& coinId, TimeRange range,
                                         const QString& currency) const;
    // The chart in a file's bytes, by the rules of load.
    static std::optional<CryptoDetailData> decode(const QByteArray& bytes, const QString& coinId,
                                                  TimeRange range, const QString& currency);
    // Writes the chart atomically unless it is unavailable or has fewer than two points; then prunes.
    void save(const CryptoDetailData& detail, const QString& coinId) const;
    // Removes the oldest chart files (by modification time) beyond the limit; other files stay.
    void prune() const;

private:
    QString m_directory;
    int m_limit;
};

} // namespace lumrik

#pragma once

#include "markets/data/CryptoPrice.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace lumrik {

// The last list of prices the store showed, kept in "Lumrik/MarketData/last-prices.json" so that the
// next start shows them (stale by their age) before its first update.
class PriceSnapshotFile {
public:
    struct Snapshot {
        int version = 1;
        QDateTime savedAt;
        QString currency;
        std::vector<CryptoPrice> prices;

        bool operator==(const Snapshot&) const = default;

        // Nothing when a number cannot be written (NaN or infinite).
        std::optional<QByteArray> encode() const;
        // Nothing for malformed JSON or a missing or mistyped key (the version is not checked here).
        static std::optional<Snapshot> decode(const QByteArray& bytes);
    };

    explicit PriceSnapshotFile(QString path) : m_path(std::move(path)) {}
    // The program's file under the XDG data home.
    static PriceSnapshotFile standard();

    const QString& path() const { return m_path; }

    // Writes atomically; a failure is logged and the previous file stays as it was. Any thread.
    void save(const Snapshot& snapshot) const;
    // The stored snapshot when the file exists, decodes and has version 1; nothing otherwise.
    std::optional<Snapshot> load() const;

private:
    QString m_path;
};

} // namespace lumrik

#pragma once

#include "markets/data/CryptoPrice.h"

#include <QDateTime>

#include <optional>
#include <vector>

namespace lumrik {

// How the price store classes a failed update.
enum class PriceFailureKind { RateLimited, Offline, Other };

// Counts failed price updates and decides when an outage is worth one notice.
struct PriceOutageMonitor {
    qint64 failuresInARow = 0;
    bool hasNotified = false;

    bool operator==(const PriceOutageMonitor&) const = default;

    void recordSuccess();
    // True when the outage notice is due now: at the second failure in a row, or at the first when it
    // is of kind Other and no prices are shown; once per outage. Rate limits are not counted.
    bool recordFailure(PriceFailureKind kind, bool hasPrices);
};

namespace StalePrices {
// A price is stale when it is more than this many seconds old.
inline constexpr double kThresholdSeconds = 120;
} // namespace StalePrices

// The tracked coins in order: a fresh price where there is one (stale only by its age), else the
// previous price (kept stale, or stale by its age); coins with neither are left out.
std::vector<CryptoPrice> mergePrices(const std::vector<CryptoPrice>& fresh,
                                     const std::vector<CryptoPrice>& previous, const QStringList& order,
                                     const std::optional<QDateTime>& fallback, const QDateTime& now);
// Marks every price stale that is stale by its age; stale prices stay stale.
std::vector<CryptoPrice> markStalePrices(std::vector<CryptoPrice> prices,
                                         const std::optional<QDateTime>& fallback, const QDateTime& now);

// A short text of how long ago date was ("now", "5 min. ago", "yesterday"); a future date reads as now.
QString relativeAgeText(const QDateTime& date, const QDateTime& now);

} // namespace lumrik

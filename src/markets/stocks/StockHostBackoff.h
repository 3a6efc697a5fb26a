#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>

#include <functional>
#include <optional>

namespace lumrik {

// Rests a failing Yahoo host: 60 s × 2^(n−1) after n failures in a row (at most 1800 s), jittered down
// to half, lengthened to a Retry-After hint of up to 3600 s. A success clears the host. Memory only.
class StockHostBackoff {
public:
    explicit StockHostBackoff(std::function<double()> unitRandom) : m_unitRandom(std::move(unitRandom)) {}

    bool mayAsk(const QString& host, const QDateTime& now) const;
    void recordSuccess(const QString& host);
    // The rest in seconds; the host is not asked before now + rest.
    double recordFailure(const QString& host, std::optional<double> retryAfter, const QDateTime& now);

    // A uniform number from 0 to 1, both ends included.
    static double systemUnitRandom();

private:
    std::function<double()> m_unitRandom;
    QHash<QString, int> m_failures;
    QHash<QString, QDateTime> m_notBefore;
};

} // namespace lumrik

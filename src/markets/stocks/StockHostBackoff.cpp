/*
 * Keeps two maps by host, the failures in a row and the time before which mayAsk refuses;
 * recordSuccess drops both, so the next failure counts as the first again.
 */
#include "markets/stocks/StockHostBackoff.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace lumrik {

bool StockHostBackoff::mayAsk(const QString& host, const QDateTime& now) const
{
    const auto it = m_notBefore.constFind(host);
    return it == m_notBefore.constEnd() || now >= *it;
}

void StockHostBackoff::recordSuccess(const QString& host)
{
    m_failures.remove(host);
    m_notBefore.remove(host);
}

double StockHostBackoff::recordFailure(const QString& host, std::optional<double> retryAfter,
                                       const QDateTime& now)
{
    const int count = m_failures.value(host, 0) + 1;
    m_failures.insert(host, count);
    double unit = m_unitRandom ? m_unitRandom() : 0;
    // Clamping would let NaN through, so it is replaced first.
    unit = std::isnan(unit) ? 0 : std::clamp(unit, 0.0, 1.0);
    double hint = retryAfter.value_or(0);
    hint = std::isnan(hint) || hint < 0 ? 0 : std::min(hint, 3600.0);
    // A third failure gives 60 × 4 = 240 s; a random unit of 0.5 makes that 180 s, and a hint of
    // 300 s would win over it.
    const double base = std::min(60.0 * std::exp2(std::min(count, 31) - 1), 1800.0);
    const double rest = std::max(base * (0.5 + 0.5 * unit), hint);
    m_notBefore.insert(host, now.addMSecs(static_cast<qint64>(std::llround(rest * 1000.0))));
    return rest;
}

double StockHostBackoff::systemUnitRandom()
{
    constexpr quint64 kSpan = quint64(1) << 53;
    return static_cast<double>(QRandomGenerator::system()->bounded(kSpan + 1)) / static_cast<double>(kSpan);
}

} // namespace lumrik

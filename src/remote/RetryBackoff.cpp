/*
 * Turns the number of failures in a row into a growing, randomly spread wait, until a success
 * clears the count and the remembered reason.
 */
#include "remote/RetryBackoff.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace lumrik {

RetryBackoff::RetryBackoff(double ceiling, std::function<double()> random)
    : m_ceiling(std::max(ceiling, kFirstWait)), m_random(std::move(random))
{
    if (!m_random)
        m_random = [] { return QRandomGenerator::global()->generateDouble(); };
}

double RetryBackoff::failed()
{
    // The count is read before it goes up, giving 900, 1800, then 3600 seconds. The spread comes
    // after the ceiling, so a wait can exceed it by a tenth.
    const double base = std::min(m_ceiling, kFirstWait * std::ldexp(1.0, std::min(m_failures, 30)));
    if (m_failures < 30)
        ++m_failures;
    const double unit = std::clamp(m_random(), 0.0, 1.0);
    return base * (1.0 - kSpread + 2.0 * kSpread * unit);
}

void RetryBackoff::succeeded()
{
    m_failures = 0;
    m_lastReason.reset();
}

bool RetryBackoff::isNewReason(const QString& reason)
{
    if (m_lastReason == reason)
        return false;
    m_lastReason = reason;
    return true;
}

} // namespace lumrik

/*
 * Cancels a task at most once and runs its registered callbacks in token order.
 */
#include "markets/data/ChartTask.h"

namespace lumrik {

void ChartTask::cancel()
{
    if (m_cancelled)
        return;
    m_cancelled = true;
    m_pricing.cancel();
    // The callbacks run from a local map, so one that calls removeOnCancel cannot disturb the
    // loop.
    auto pending = std::move(m_onCancel);
    m_onCancel.clear();
    for (auto& [token, onCancel] : pending)
        onCancel();
}

int ChartTask::addOnCancel(std::function<void()> onCancel)
{
    const int token = m_nextToken++;
    m_onCancel.emplace(token, std::move(onCancel));
    return token;
}

} // namespace lumrik

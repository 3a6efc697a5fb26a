/*
 * Keeps the order of requests and calls nobody: the returned ids tell the caller whom to answer
 * and which run to stop. An entry goes from enqueue through next into the single running slot, and
 * only finish with its id frees that slot.
 */
#include "clipboard/IntelligenceQueue.h"

namespace lumrik {

IntelligenceQueue::Enqueued IntelligenceQueue::enqueue(IntelligenceLane lane, const IntelligenceCacheKey& key)
{
    // Equal keys join across lanes; the entry keeps its own id and lane, and nothing is
    // superseded.
    if (m_running && m_running->key == key)
        return {true, m_running->id, {}, false};
    for (const Entry& entry : std::as_const(m_pending)) {
        if (entry.key == key)
            return {true, entry.id, {}, false};
    }
    Enqueued result;
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (it->lane == lane) {
            result.superseded.append(it->id);
            it = m_pending.erase(it);
        } else {
            ++it;
        }
    }
    result.id = m_nextId++;
    m_pending.append({result.id, lane, key});
    result.replacesRunning = m_running && m_running->lane == lane;
    return result;
}

IntelligenceQueue::Cancelled IntelligenceQueue::cancel(std::optional<IntelligenceLane> lane)
{
    Cancelled result;
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (!lane || it->lane == *lane) {
            result.removed.append(it->id);
            it = m_pending.erase(it);
        } else {
            ++it;
        }
    }
    if (m_running && (!lane || m_running->lane == *lane))
        result.running = m_running->id;
    return result;
}

std::optional<IntelligenceQueue::Entry> IntelligenceQueue::next()
{
    if (m_running || m_pending.isEmpty())
        return std::nullopt;
    // Index 0 is the oldest. With an analysis of id 4 and an on-demand request of id 5 waiting,
    // index becomes 1 and 5 runs first.
    qsizetype index = 0;
    for (qsizetype i = 0; i < m_pending.size(); ++i) {
        if (m_pending[i].lane == IntelligenceLane::OnDemand) {
            index = i;
            break;
        }
    }
    m_running = m_pending.takeAt(index);
    return m_running;
}

void IntelligenceQueue::finish(quint64 id)
{
    // An id that isn't running is ignored.
    if (m_running && m_running->id == id)
        m_running.reset();
}

} // namespace lumrik

#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace lumrik {

// The two lanes of model work: the automatic reading of copies, and work the user asked for.
enum class IntelligenceLane { ClipboardAnalysis, OnDemand };

// A request and its answer: what is asked ("summary", "event:2026-3-7") and a hash of that with the text.
// The hash is only compared within one run of the program, never stored.
struct IntelligenceCacheKey {
    QString task;
    qint64 contentHash = 0;
    bool operator==(const IntelligenceCacheKey&) const = default;
};

inline size_t qHash(const IntelligenceCacheKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.task, key.contentHash);
}

// The requests that wait and the one that runs. A new request supersedes the older waiting ones of its
// lane, identical requests share one run, and work the user asked for goes first.
class IntelligenceQueue {
public:
    struct Entry {
        quint64 id = 0;
        IntelligenceLane lane = IntelligenceLane::ClipboardAnalysis;
        IntelligenceCacheKey key;
        bool operator==(const Entry&) const = default;
    };
    struct Enqueued {
        bool joined = false;
        quint64 id = 0;
        QList<quint64> superseded; // in their order of waiting
        bool replacesRunning = false;
    };
    struct Cancelled {
        QList<quint64> removed;
        std::optional<quint64> running;
    };

    Enqueued enqueue(IntelligenceLane lane, const IntelligenceCacheKey& key);
    // Drops the waiting requests of a lane (every lane when none) and names the running one when it falls
    // under the cancellation; that one stays running until finished.
    Cancelled cancel(std::optional<IntelligenceLane> lane);
    // The request to run now: none while one runs; otherwise the first on-demand one, else the oldest.
    std::optional<Entry> next();
    void finish(quint64 id);
    bool isIdle() const { return !m_running && m_pending.isEmpty(); }

    const QList<Entry>& pending() const { return m_pending; }
    const std::optional<Entry>& running() const { return m_running; }

private:
    QList<Entry> m_pending;
    std::optional<Entry> m_running;
    quint64 m_nextId = 1;
};

// The answers of the last requests, least recently used out first.
template <typename Value> class IntelligenceCache {
public:
    explicit IntelligenceCache(qsizetype capacity = 64) : m_capacity(capacity) {}

    // A hit counts as a use.
    std::optional<Value> value(const IntelligenceCacheKey& key)
    {
        const auto found = m_values.constFind(key);
        if (found == m_values.constEnd())
            return std::nullopt;
        m_order.removeOne(key);
        m_order.append(key);
        return *found;
    }

    void insert(const Value& value, const IntelligenceCacheKey& key)
    {
        if (m_values.contains(key))
            m_order.removeOne(key);
        m_values.insert(key, value);
        m_order.append(key);
        while (m_order.size() > m_capacity)
            m_values.remove(m_order.takeFirst());
    }

    void clear()
    {
        m_values.clear();
        m_order.clear();
    }
    bool contains(const IntelligenceCacheKey& key) const { return m_values.contains(key); }
    qsizetype size() const { return m_order.size(); }

private:
    qsizetype m_capacity;
    QHash<IntelligenceCacheKey, Value> m_values;
    QList<IntelligenceCacheKey> m_order; // least recently used first
};

} // namespace lumrik

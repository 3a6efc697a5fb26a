#pragma once

#include "clipboard/IntelligenceModel.h"
#include "clipboard/IntelligenceQueue.h"
#include "platform/Scheduler.h"

#include <QHash>
#include <QSet>

#include <functional>
#include <memory>
#include <optional>

namespace lumrik {

// The one place where requests meet the on-device model: answers from its cache when it can, otherwise
// queues the request, runs one at a time under a time limit (30 s while the model is cold, 10 s once it
// answered), answers every waiter of a request at once and releases the model after 60 s without work.
// No failure reaches a caller as an error: a failed, cancelled, timed-out or superseded request answers
// none. Lives on the GUI thread; the scheduler it is given should count through suspend.
class IntelligenceEngine {
public:
    static constexpr double kTimeout = 10;
    static constexpr double kColdTimeout = 30;
    static constexpr double kIdleDelay = 60;
    static constexpr qsizetype kCacheCapacity = 64;

    using Answer = std::function<void(std::optional<IntelligenceOutput>)>;

    IntelligenceEngine(IntelligenceModel& model, Scheduler& scheduler);
    ~IntelligenceEngine();
    IntelligenceEngine(const IntelligenceEngine&) = delete;
    IntelligenceEngine& operator=(const IntelligenceEngine&) = delete;

    // Answers at once from the cache, else once the request ends (or is superseded or cancelled).
    void submit(const IntelligenceTask& task, const IntelligenceCacheKey& key, IntelligenceLane lane,
                Answer answer);
    void prewarm(IntelligenceTask::Kind kind);
    // Drops the waiting requests of a lane (all lanes when none) and stops the running one under it.
    void cancel(std::optional<IntelligenceLane> lane);
    // Cancels everything, empties the cache and releases the model.
    void reset();

    bool isWarm() const { return m_isWarm; }
    int modelRuns() const { return m_modelRuns; }
    bool isIdleReleasePending() const { return m_idleTask.isPending(); }
    const IntelligenceQueue& queue() const { return m_queue; }

private:
    void startNext();
    void timeoutFired(quint64 id);
    void finish(const IntelligenceQueue::Entry& entry, const IntelligenceResult& result);
    void resumeWaiters(quint64 id, const std::optional<IntelligenceOutput>& answer);
    void scheduleIdleRelease();
    void releaseIfIdle();
    void cancelRunning();

    IntelligenceModel& m_model;
    Scheduler& m_scheduler;
    bool m_isWarm = false;
    IntelligenceQueue m_queue;
    IntelligenceCache<IntelligenceOutput> m_cache{kCacheCapacity};
    QHash<quint64, IntelligenceTask> m_tasks;
    QHash<quint64, QList<Answer>> m_waiters;
    IntelligenceModel::Cancel m_runningCancel;
    ScheduledTask m_timeoutTask;
    double m_runningLimit = 0;
    QSet<quint64> m_timedOut;
    ScheduledTask m_idleTask;
    int m_modelRuns = 0;
    // Held weakly by the model's callbacks, so an answer after the engine is gone does nothing.
    std::shared_ptr<IntelligenceEngine*> m_self = std::make_shared<IntelligenceEngine*>(this);
};

} // namespace lumrik

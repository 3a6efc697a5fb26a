/*
 * Takes a request from the cache or through the queue to the model, and hands the outcome to its
 * waiters. submit queues, startNext gives one entry to the model and sets its time limit, and
 * finish, called from the model's callback, frees the slot, answers and starts the next.
 * Cancelling and timing out only ask the model to stop: the slot stays taken until the answer
 * reaches finish. Tasks, waiters and timeouts are tied together by the queue's id.
 */
#include "clipboard/IntelligenceEngine.h"

#include "platform/Log.h"

#include <array>

namespace lumrik {

QString intelligenceTaskKindName(IntelligenceTask::Kind kind)
{
    return kind == IntelligenceTask::Kind::Summary ? QStringLiteral("summary") : QStringLiteral("eventDraft");
}

namespace {

// Indexed by the enum's value, so the order must match IntelligenceInsightKind: "code" at index 4
// is Code.
constexpr std::array kInsightKindNames{"event", "address", "foreignText", "longText", "code", "other"};

} // namespace

QString intelligenceInsightKindName(IntelligenceInsightKind kind)
{
    return QString::fromLatin1(kInsightKindNames[static_cast<size_t>(kind)]);
}

std::optional<IntelligenceInsightKind> intelligenceInsightKindFromName(const QString& name)
{
    for (size_t i = 0; i < kInsightKindNames.size(); ++i) {
        if (name == QLatin1String(kInsightKindNames[i]))
            return static_cast<IntelligenceInsightKind>(i);
    }
    return std::nullopt;
}

IntelligenceEngine::IntelligenceEngine(IntelligenceModel& model, Scheduler& scheduler)
    : m_model(model), m_scheduler(scheduler)
{}

// The shared pointer's target is nulled before the cancellation, so a callback it sets off finds
// no engine and leaves the half-destroyed object alone.
IntelligenceEngine::~IntelligenceEngine()
{
    *m_self = nullptr;
    if (auto cancelRun = std::exchange(m_runningCancel, {}))
        cancelRun();
}

void IntelligenceEngine::submit(const IntelligenceTask& task, const IntelligenceCacheKey& key,
                                IntelligenceLane lane, Answer answer)
{
    // A stored IntelligenceNothing is a hit too. A hit leaves the queue as it is and supersedes
    // nothing.
    if (auto cached = m_cache.value(key)) {
        answer(std::move(cached));
        return;
    }
    const auto enqueued = m_queue.enqueue(lane, key);
    if (enqueued.joined) {
        m_waiters[enqueued.id].append(std::move(answer));
        return;
    }
    m_tasks.insert(enqueued.id, task);
    m_waiters.insert(enqueued.id, {std::move(answer)});
    // The new request is stored before these callbacks run, since they run inside this call and
    // may submit again.
    for (quint64 id : enqueued.superseded)
        resumeWaiters(id, std::nullopt);
    // The stopped run still holds the slot until it answers, so startNext below usually finds
    // nothing to start and finish starts the new request later.
    if (enqueued.replacesRunning)
        cancelRunning();
    startNext();
}

void IntelligenceEngine::startNext()
{
    while (auto entry = m_queue.next()) {
        const auto task = m_tasks.constFind(entry->id);
        // next has already marked the entry as running, so an entry without a task must be
        // finished or it would block the queue.
        if (task == m_tasks.constEnd()) {
            m_queue.finish(entry->id);
            continue;
        }
        m_idleTask.cancel();
        ++m_modelRuns;
        const double limit = m_isWarm ? kTimeout : kColdTimeout;
        m_runningLimit = limit;
        const quint64 id = entry->id;
        std::weak_ptr<IntelligenceEngine*> weak = m_self;
        m_timeoutTask = ScheduledTask(m_scheduler, m_scheduler.schedule(limit, [weak, id] {
            if (auto self = weak.lock(); self && *self)
                (*self)->timeoutFired(id);
        }));
        const IntelligenceQueue::Entry running = *entry;
        auto cancelRun = m_model.respond(*task, [weak, running](IntelligenceResult result) {
            if (auto self = weak.lock(); self && *self)
                (*self)->finish(running, result);
        });
        // The model may have answered already (a cancellation before its first turn, for one).
        if (m_queue.running() && m_queue.running()->id == id)
            m_runningCancel = std::move(cancelRun);
        return;
    }
}

void IntelligenceEngine::cancelRunning()
{
    // The handle is emptied before the call, so a second cancellation of the same run does
    // nothing.
    if (auto cancelRun = std::exchange(m_runningCancel, {}))
        cancelRun();
}

void IntelligenceEngine::timeoutFired(quint64 id)
{
    // A timer that outlived its run must not stop the one that followed it.
    if (!m_queue.running() || m_queue.running()->id != id)
        return;
    // Marked before cancelling, because the model reports a plain cancellation and only this mark
    // lets finish log it as a timeout.
    m_timedOut.insert(id);
    cancelRunning();
}

void IntelligenceEngine::finish(const IntelligenceQueue::Entry& entry, const IntelligenceResult& result)
{
    if (!m_queue.running() || m_queue.running()->id != entry.id)
        return; // answered twice, or after a reset
    // The slot, cancel handle and timer are cleared before the waiters run: a waiter may submit
    // and start a new run, whose handle and timer would otherwise be wiped here.
    m_queue.finish(entry.id);
    m_runningCancel = {};
    m_timeoutTask.cancel();
    const bool timedOut = m_timedOut.remove(entry.id);

    std::optional<IntelligenceOutput> answer;
    if (const auto* output = std::get_if<IntelligenceOutput>(&result)) {
        m_isWarm = true;
        m_cache.insert(*output, entry.key);
        answer = *output;
    } else {
        const auto& error = std::get<IntelligenceError>(result);
        if (timedOut) {
            qCDebug(log::intelligence).noquote()
                << QStringLiteral("Request timed out after %1 s (%2, model %3)")
                       .arg(qRound64(m_runningLimit))
                       .arg(entry.key.task, m_isWarm ? QStringLiteral("warm") : QStringLiteral("cold"));
        } else if (error.kind == IntelligenceError::Kind::Transient) {
            qCDebug(log::intelligence).noquote()
                << QStringLiteral("Request not answered (%1): %2; tried again on the next copy")
                       .arg(entry.key.task, error.reason);
        } else if (error.kind == IntelligenceError::Kind::Failed) {
            qCWarning(log::intelligence).noquote()
                << QStringLiteral("Request failed (%1): %2").arg(entry.key.task, error.reason);
            // A failed automatic reading is stored as nothing, so the same copy doesn't run the
            // model again; a failed on-demand request is not stored and can be retried. The
            // current waiters get no value either way.
            if (entry.lane == IntelligenceLane::ClipboardAnalysis)
                m_cache.insert(IntelligenceNothing{}, entry.key);
        }
    }
    resumeWaiters(entry.id, answer);
    if (m_queue.isIdle())
        scheduleIdleRelease();
    else
        startNext();
}

void IntelligenceEngine::resumeWaiters(quint64 id, const std::optional<IntelligenceOutput>& answer)
{
    m_tasks.remove(id);
    // Taken out of the hash first, so a waiter that submits cannot change the list being walked.
    const auto waiters = m_waiters.take(id);
    for (const auto& waiter : waiters)
        waiter(answer);
}

void IntelligenceEngine::cancel(std::optional<IntelligenceLane> lane)
{
    // Waiters of removed requests are answered here, those of the running one only when the
    // model's answer reaches finish.
    const auto cancelled = m_queue.cancel(lane);
    for (quint64 id : cancelled.removed)
        resumeWaiters(id, std::nullopt);
    if (cancelled.running)
        cancelRunning();
}

void IntelligenceEngine::prewarm(IntelligenceTask::Kind kind)
{
    m_model.prewarm(kind);
    // Has the prepared model released again if no request follows.
    scheduleIdleRelease();
}

void IntelligenceEngine::scheduleIdleRelease()
{
    std::weak_ptr<IntelligenceEngine*> weak = m_self;
    m_idleTask = ScheduledTask(m_scheduler, m_scheduler.schedule(kIdleDelay, [weak] {
        if (auto self = weak.lock(); self && *self)
            (*self)->releaseIfIdle();
    }));
}

void IntelligenceEngine::releaseIfIdle()
{
    // Nothing is rescheduled here while work remains, because finish sets a new timer once the
    // queue is empty.
    if (!m_queue.isIdle())
        return;
    m_idleTask = {};
    m_isWarm = false;
    m_model.release();
}

void IntelligenceEngine::reset()
{
    cancel(std::nullopt);
    m_cache.clear();
    m_idleTask.cancel();
    m_isWarm = false;
    m_model.release();
}

} // namespace lumrik

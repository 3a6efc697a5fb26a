/*
 * Turns typed text into a delayed coin search and publishes its outcome. Each changed query drops
 * the search before it, waits for the pause, then sends the request. Every search has a cancelled
 * flag of its own, and m_alive tells whether the model still exists; the callbacks check both
 * before they touch a member.
 */
#include "markets/crypto/WatchlistSearchModel.h"

#include <QList>

namespace lumrik {

WatchlistSearchModel::WatchlistSearchModel(Scheduler& scheduler, Search search)
    : m_scheduler(scheduler), m_search(std::move(search))
{}

// The callbacks hold shares of both flags, so they can still read them once the model is gone.
WatchlistSearchModel::~WatchlistSearchModel()
{
    *m_alive = false;
    cancel();
}

void WatchlistSearchModel::setQuery(QString query)
{
    if (m_query.set(std::move(query)))
        scheduleSearch();
}

void WatchlistSearchModel::cancel()
{
    // This stops a search that is still waiting; the flag below makes one already sent drop its
    // answer.
    m_pause.cancel();
    if (m_cancelled)
        *m_cancelled = true;
    m_cancelled.reset();
}

WatchlistSearchModel::Status WatchlistSearchModel::statusForError(const FetchError& error)
{
    if (error.is(MarketDataError::Kind::RateLimited))
        return Status::RateLimited;
    if (error.kind == FetchError::Kind::TimedOut || isOfflineError(error))
        return Status::Offline;
    return Status::Unavailable;
}

void WatchlistSearchModel::scheduleSearch()
{
    cancel();
    const QString text = m_query.peek().trimmed();
    // Grapheme clusters would be exact; code points are close enough for a two-character minimum.
    if (text.toUcs4().size() < kShortestQuery) {
        m_results.set({});
        m_status.set(Status::Idle);
        return;
    }
    // The earlier hits stay in m_results until the answer comes, so a view can go on showing them.
    m_status.set(Status::Searching);
    // A new flag for each search: setting a shared one back to false would bring the overtaken
    // search back to life.
    auto cancelled = std::make_shared<bool>(false);
    m_cancelled = cancelled;
    m_pause =
        ScheduledTask(m_scheduler, m_scheduler.schedule(kPause, [this, text, cancelled, alive = m_alive] {
            if (*cancelled || !*alive)
                return;
            startTask<MarketResult<QList<CoinSearchResult>>>(
                m_search(text), [this, cancelled, alive](MarketResult<QList<CoinSearchResult>> hits) {
                    if (*cancelled || !*alive)
                        return;
                    m_cancelled.reset();
                    if (hits) {
                        // Read before the move, which may leave the list empty.
                        const bool none = hits->isEmpty();
                        m_results.set(std::move(*hits));
                        m_status.set(none ? Status::NoMatches : Status::Done);
                    } else {
                        if (isCancellationError(hits.error()))
                            return;
                        m_results.set({});
                        m_status.set(statusForError(hits.error()));
                    }
                });
        }));
}

} // namespace lumrik

#pragma once

#include "common/Task.h"
#include "markets/data/CoinSearchResult.h"
#include "net/MarketDataError.h"
#include "platform/Observation.h"
#include "platform/Scheduler.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace lumrik {

// The coin search behind a search field: waits for a pause in the typing, asks the market data for
// matching coins and publishes the hits with a status the views word. Only the last query of a quick
// series is sent; a search overtaken by a newer query or cancelled writes nothing. GUI thread, observed.
class WatchlistSearchModel {
public:
    enum class Status { Idle, Searching, Done, NoMatches, Offline, RateLimited, Unavailable };
    using Search = std::function<Task<MarketResult<QList<CoinSearchResult>>>(QString)>;

    static constexpr double kPause = 0.3;
    static constexpr int kShortestQuery = 2;

    // Over the given scheduler (the pause before a search) and search.
    WatchlistSearchModel(Scheduler& scheduler, Search search);
    ~WatchlistSearchModel();
    WatchlistSearchModel(const WatchlistSearchModel&) = delete;
    WatchlistSearchModel& operator=(const WatchlistSearchModel&) = delete;

    const QString& query() const { return m_query.get(); }
    // A different text starts a new search (or goes idle when it is too short); the same text does nothing.
    void setQuery(QString query);
    const QList<CoinSearchResult>& results() const { return m_results.get(); }
    Status status() const { return m_status.get(); }
    // Drops the waiting or running search; the status stays as it is.
    void cancel();

    static Status statusForError(const FetchError& error);

private:
    void scheduleSearch();

    ObservationRegistrar m_registrar;
    Observed<QString> m_query{m_registrar};
    Observed<QList<CoinSearchResult>> m_results{m_registrar};
    Observed<Status> m_status{m_registrar, Status::Idle};
    Scheduler& m_scheduler;
    Search m_search;
    ScheduledTask m_pause;
    std::shared_ptr<bool> m_cancelled; // the current search's flag
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace lumrik

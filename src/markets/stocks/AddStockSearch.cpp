#include "markets/stocks/AddStockSearch.h"

#include "markets/stocks/StockDataSource.h"
#include "markets/stocks/StockQuoteStore.h"
#include "platform/Log.h"

#include <QCoreApplication>

namespace lumrik {

AddStockSearch::AddStockSearch(Environment env) : m_env(std::move(env))
{}

AddStockSearch::~AddStockSearch()
{
    cancel();
}

void AddStockSearch::cancel()
{
    ++*m_generation;
    m_pause.cancel();
}

bool AddStockSearch::isFull() const
{
    return m_env.followed && m_env.followed().size() >= StockQuoteStore::kMaxFollowed;
}

bool AddStockSearch::isFollowed(const QString& symbol) const
{
    return m_env.followed && m_env.followed().contains(symbol);
}

void AddStockSearch::notify()
{
    if (m_env.changed)
        m_env.changed();
}

void AddStockSearch::setQuery(const QString& query)
{
    m_query = query;
    const QString key = query.trimmed();
    if (key == m_key)
        return;
    m_key = key;
    cancel();
    if (key.isEmpty()) {
        m_results.clear();
        m_state = State::Idle;
        notify();
        return;
    }
    if (m_env.scheduler)
        m_pause = ScheduledTask(*m_env.scheduler, m_env.scheduler->schedule(kPause, [this] { runSearch(); }));
}

void AddStockSearch::runSearch()
{
    if (!m_env.source)
        return;
    m_state = State::Searching;
    notify();
    const quint64 generation = *m_generation;
    std::weak_ptr<quint64> weak = m_generation;
    startTask<MarketResult<std::vector<StockSearchResult>>>(
        m_env.source->search(m_key),
        [this, weak, generation](MarketResult<std::vector<StockSearchResult>> answer) {
            const auto current = weak.lock();
            if (!current || *current != generation)
                return; // cancelled: a newer query or the sheet went away
            if (answer) {
                m_results = std::move(answer.value());
                m_state = State::Done;
                qCDebug(log::stocks) << "Stock search done:" << m_results.size() << "hits";
            } else {
                if (isCancellationError(answer.error()))
                    return;
                m_results.clear();
                m_state = State::Failed;
            }
            notify();
        });
}

std::optional<AddStockSearch::Message> AddStockSearch::message() const
{
    if (isFull())
        return Message{
            QCoreApplication::translate("AddStockSheet", "Your list is full. Remove a stock to add another."),
            QStringLiteral("checkmark.circle")};
    if (!m_results.empty())
        return std::nullopt;
    switch (m_state) {
    case State::Idle:
        return Message{
            QCoreApplication::translate("AddStockSheet", "Stocks, ETFs and indexes from markets worldwide."),
            QStringLiteral("magnifyingglass")};
    case State::Searching:
        return Message{QCoreApplication::translate("AddStockSheet", "Searching…"), {}};
    case State::Done:
        return Message{QCoreApplication::translate("AddStockSheet", "No stocks match “%1”.").arg(m_key),
                       QStringLiteral("magnifyingglass")};
    case State::Failed:
        return Message{QCoreApplication::translate(
                           "AddStockSheet", "Search isn’t available right now. Try again in a moment."),
                       QStringLiteral("exclamationmark.circle")};
    }
    return std::nullopt;
}

bool AddStockSearch::add(const StockSearchResult& result)
{
    if (!m_env.store || !m_env.store->add(result.info))
        return false;
    if (m_env.close)
        m_env.close();
    return true;
}

void AddStockSearch::submit()
{
    for (const StockSearchResult& result : m_results) {
        if (!isFollowed(result.info.symbol)) {
            add(result);
            return;
        }
    }
}

} // namespace lumrik

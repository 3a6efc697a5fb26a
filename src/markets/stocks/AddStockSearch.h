#pragma once

#include "markets/stocks/StockRecords.h"
#include "platform/Scheduler.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace lumrik {

class StockDataSource;
class StockQuoteStore;

// The search behind the add-stock sheet: 0.3 s after the trimmed query stops changing it asks the stock
// data source; a run that a newer query (or the sheet closing) cancelled writes nothing. Adding goes
// through the quote store, which holds the list to 30. GUI thread only.
class AddStockSearch {
public:
    enum class State { Idle, Searching, Done, Failed };
    static constexpr double kPause = 0.3;

    struct Environment {
        StockQuoteStore* store = nullptr;
        StockDataSource* source = nullptr;
        Scheduler* scheduler = nullptr;
        std::function<QStringList()> followed; // the followed symbols
        std::function<void()> changed;         // results, state or the list changed
        std::function<void()> close;           // after a stock was added
    };
    explicit AddStockSearch(Environment env);
    ~AddStockSearch();
    AddStockSearch(const AddStockSearch&) = delete;
    AddStockSearch& operator=(const AddStockSearch&) = delete;

    void setQuery(const QString& query);
    const QString& query() const { return m_query; }
    QString trimmedQuery() const { return m_query.trimmed(); }
    State state() const { return m_state; }
    const std::vector<StockSearchResult>& results() const { return m_results; }
    bool isFull() const;
    bool isFollowed(const QString& symbol) const;
    // The shown message when there are no rows (or the list is full): its text and icon name.
    struct Message {
        QString text;
        QString icon;
    };
    std::optional<Message> message() const;

    // Adds the hit; false when the store refused (the list is full): the sheet stays open.
    bool add(const StockSearchResult& result);
    // Return in the field: adds the first hit that is not followed yet.
    void submit();
    // The sheet went away: the run in flight is dropped.
    void cancel();

private:
    void runSearch();
    void notify();

    Environment m_env;
    QString m_query;
    QString m_key; // the trimmed query of the current run
    State m_state = State::Idle;
    std::vector<StockSearchResult> m_results;
    ScheduledTask m_pause;
    std::shared_ptr<quint64> m_generation = std::make_shared<quint64>(0);
};

} // namespace lumrik

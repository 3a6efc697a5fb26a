#pragma once

#include "common/Task.h"
#include "markets/data/CoinSearchResult.h"
#include "markets/pages/MarketSearch.h"
#include "markets/stocks/StockRecords.h"
#include "net/MarketDataError.h"
#include "platform/Scheduler.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace lumrik {

class CustomCoinStore;
class MarketsSelection;
class SettingsManager;
class StockQuoteStore;
class WatchlistFocusRequest;

// The search behind the add-market sheet: 0.3 s after the trimmed query stops changing it asks the stock
// search and (for two characters or more) the coin search at once and ranks both answers together. The
// search counts as answered when a side that was asked answered; it failed when every side asked failed.
// A run that a newer query (or the sheet closing) overtook writes nothing. With an empty field it offers
// the popular built-in coins. Adding follows the coin or stock and selects it on the markets page.
// GUI thread only.
class AddMarketSearch {
public:
    enum class State { Idle, Searching, Done, Failed };
    static constexpr double kPause = 0.3;
    static constexpr int kShortestCoinQuery = 2;
    static constexpr int kPopularCount = 6;
    // Longer text (a pasted page) is searched by its beginning only.
    static constexpr int kLongestQuery = 100;

    using StockSearch = std::function<Task<MarketResult<std::vector<StockSearchResult>>>(QString)>;
    using CoinSearch = std::function<Task<MarketResult<QList<CoinSearchResult>>>(QString)>;

    struct Environment {
        SettingsManager* settings = nullptr;
        StockQuoteStore* stocks = nullptr;
        MarketsSelection* selection = nullptr;
        Scheduler* scheduler = nullptr;
        StockSearch stockSearch;                // nothing: the stock store's source
        CoinSearch coinSearch;                  // nothing: no coins are searched
        WatchlistFocusRequest* focus = nullptr; // with customCoins, needed to add a coin
        CustomCoinStore* customCoins = nullptr;
        std::function<void()> changed; // hits or state changed
        std::function<void()> close;   // after an item was added
    };
    explicit AddMarketSearch(Environment env);
    ~AddMarketSearch();
    AddMarketSearch(const AddMarketSearch&) = delete;
    AddMarketSearch& operator=(const AddMarketSearch&) = delete;

    void setQuery(const QString& query);
    // The text searched for: the trimmed query, cut to kLongestQuery characters.
    const QString& key() const { return m_key; }
    State state() const { return m_state; }
    const std::vector<MarketSearch::Hit>& hits() const { return m_hits; }

    // What the list shows: the hits, or the popular coins not followed yet while the field is empty.
    std::vector<MarketSearch::Hit> shownHits() const;
    bool isFollowed(const MarketSearch::Hit& hit) const;
    // The message of an empty list; nothing while idle with an empty field.
    struct Message {
        QString text;
        QString icon;
    };
    std::optional<Message> message() const;

    // Follows the hit, selects it and closes; false when it is followed already or its list is full.
    bool add(const MarketSearch::Hit& hit);
    // Return in the field: adds the first shown hit that is not followed yet.
    void submit();
    // The sheet went away: the run in flight and the pause are dropped.
    void cancel();

    // The trimmed query cut to kLongestQuery characters (never inside a surrogate pair).
    static QString searchKey(const QString& query);

private:
    void runSearch();
    void finish(quint64 generation);
    void notify();

    struct Run;
    Environment m_env;
    QString m_key;
    State m_state = State::Idle;
    std::vector<MarketSearch::Hit> m_hits;
    ScheduledTask m_pause;
    std::shared_ptr<quint64> m_generation = std::make_shared<quint64>(0);
};

} // namespace lumrik

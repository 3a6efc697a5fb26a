#pragma once

#include "markets/crypto/WatchlistSearchModel.h"
#include "markets/data/CoinCatalog.h"
#include "markets/data/CoinSearchResult.h"
#include "platform/Observation.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace lumrik {

class NotchSearchPanel;
class CustomCoinStore;
struct MarketLogos;
class SettingsManager;
class WatchlistFocusRequest;

// The panel the crypto page lays over itself to add a coin: the popular coins while the query is empty,
// local matches while the remote search has nothing to offer, else its first eight hits. A click on a
// coin or Return adds it (through addToWatchlist) and closes the panel; a full watchlist says so and
// offers nothing. GUI thread only.
class AddCoinSheet : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxRows = 8;

    AddCoinSheet(SettingsManager& settings, WatchlistFocusRequest& focus, CustomCoinStore& customCoins,
                 Scheduler& scheduler, const MarketLogos& logos, std::function<void()> onClose,
                 WatchlistSearchModel::Search search, QWidget* parent = nullptr);
    ~AddCoinSheet() override;

    // The built-in coins not yet watched whose symbol begins with the query, then those whose name
    // contains it; case and diacritics ignored. All available coins for an empty query.
    static QList<CoinSearchResult> matches(const QString& query, const QList<CoinInfo>& table,
                                           const QStringList& watchlist);
    // What the list offers for a query, the search's hits and the watchlist.
    static QList<CoinSearchResult> rows(const QString& query, const QList<CoinSearchResult>& results,
                                        const QStringList& watchlist);
    // The message of an empty list for a non-empty query.
    static QString message(WatchlistSearchModel::Status status, const QString& trimmedQuery);
    // The symbol before it: none while searching, else one that says what happened.
    static QString messageIcon(WatchlistSearchModel::Status status);

    NotchSearchPanel* panel() const { return m_panel; }
    WatchlistSearchModel& search() { return *m_search; }
    // Adds a coin and closes the sheet; nothing for a watched coin or a full watchlist.
    void add(const CoinSearchResult& coin);
    void submit();

private:
    void rebuild();

    SettingsManager& m_settings;
    WatchlistFocusRequest& m_focus;
    CustomCoinStore& m_customCoins;
    std::function<void()> m_onClose;
    std::unique_ptr<WatchlistSearchModel> m_search;
    NotchSearchPanel* m_panel;
    Observer m_observer;
};

} // namespace lumrik

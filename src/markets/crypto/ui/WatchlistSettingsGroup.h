#pragma once

#include "markets/crypto/WatchlistSearchModel.h"
#include "markets/crypto/ui/WatchlistReorderList.h"
#include "markets/data/CoinSearchResult.h"
#include "markets/data/CryptoPrice.h"
#include "platform/Observation.h"

#include <QPoint>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace lumrik {

class Clock;
class CustomCoinStore;
struct MarketLogos;
class SettingsManager;
class WatchlistFocusRequest;
class WatchlistSearchRow;

// The watchlist section of the settings window's crypto page: the count against the limit of 30, the
// watched coins in order with their prices (drag, the context menu or Alt+arrows to reorder; Delete removes
// the selected coin, the arrows move the selection), and a search field that adds coins (its hits, or the
// popular coins while it is empty).
// It edits trackedCryptoIds of the settings store and follows it, so changes from anywhere show.
class WatchlistSettingsGroup : public QWidget {
    Q_OBJECT
public:
    static constexpr int kShownResults = 8;
    static constexpr int kPopular = 6;

    // clock and scheduler: the list's motion and the search's pause; logos: the coin pictures of the rows.
    WatchlistSettingsGroup(SettingsManager& settings, WatchlistFocusRequest& focus,
                           CustomCoinStore& customCoins, Clock& clock, Scheduler& scheduler,
                           const MarketLogos& logos, WatchlistSearchModel::Search search,
                           QWidget* parent = nullptr);
    ~WatchlistSettingsGroup() override;

    // "n of 30", n capped at 30.
    static QString countText(int count);
    // The selection after removing the selected coin: the coin that moved into its place, or the new last.
    static std::optional<QString> selectionAfterDelete(const QString& selected, const QStringList& list);
    // The selection after an arrow key (step −1 up, +1 down).
    static std::optional<QString> selectionAfterArrow(const std::optional<QString>& selected,
                                                      const QStringList& list, int step);

    // Where the rows read their prices (an observable read: the rows follow it).
    void setPrices(std::function<std::vector<CryptoPrice>()> prices);
    const std::optional<QString>& selection() const { return m_selection; }
    void setSelection(const std::optional<QString>& id);
    WatchlistSearchModel& search() { return *m_search; }
    WatchlistReorderList* list() const { return m_list; }
    QLineEdit* field() const { return m_field; }
    // What the area under the search field shows: hit or suggestion names, or one status message.
    QStringList offeredTexts() const;
    // The symbol drawn before the status message shown, empty without one (or without a message).
    QString statusSymbol() const;
    // The hit the field's Return key adds; none while the field is empty or every hit is watched.
    WatchlistSearchRow* highlightedRow() const;
    void add(const CoinSearchResult& coin);
    void removeSelected();
    void remove(const QString& id);
    // Moves a coin to an index, clamped to the list.
    void move(const QString& id, int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refreshList();
    void refreshOffers();

    SettingsManager& m_settings;
    WatchlistFocusRequest& m_focus;
    CustomCoinStore& m_customCoins;
    const MarketLogos& m_logos;
    std::unique_ptr<WatchlistSearchModel> m_search;
    std::optional<QString> m_selection;
    QLabel* m_count;
    WatchlistReorderList* m_list;
    QLabel* m_empty;
    QLineEdit* m_field;
    QWidget* m_offers;
    QVBoxLayout* m_offersLayout;
    bool m_updatingList = false;
    QPoint m_loggedRow;
    Observer m_listObserver;
    Observer m_offersObserver;
    Observer m_pricesObserver;
};

} // namespace lumrik

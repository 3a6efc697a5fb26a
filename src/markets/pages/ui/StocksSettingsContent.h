#pragma once

#include "markets/alerts/PriceAlert.h"
#include "markets/stocks/AddStockSearch.h"
#include "markets/stocks/StockRecords.h"
#include "platform/Observation.h"

#include <QHash>
#include <QList>
#include <QWidget>

#include <memory>
#include <optional>

class QAbstractButton;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace lumrik {

class Clock;
class PriceAlertStore;
class Scheduler;
class SettingsGroup;
class SettingsManager;
struct MarketServices;
class SettingsMenuPicker;
class SettingsSwitch;
class SettingsTextField;
class StockCatalog;
class StockDataSource;
class StockQuoteStore;

// The stocks pane of the settings window's crypto page: the followed stocks in order (move up and down,
// remove) with a search that adds stocks, the closed-notch switch (only while stocks are a module of
// their own), the refresh interval and the stock alerts (switch on or off, delete). It changes nothing
// of its own: the list and the interval go to the settings store, adds and removals through the quote
// store, alerts to the stock alert store; it follows all three, so changes from anywhere show. Every
// group is dimmed and takes no input while stocks are off.
class StocksSettingsContent : public QWidget {
    Q_OBJECT
public:
    struct Services {
        SettingsManager& settings;
        StockQuoteStore& store;
        PriceAlertStore& alerts;
        StockCatalog& catalog;
        Scheduler& scheduler;              // the search's pause
        const Clock& clock;                // the fired alerts' detail line
        StockDataSource* source = nullptr; // the search; the quote store's source when none
    };
    // The pane over the market services' stores.
    static Services servicesOver(const MarketServices& markets);

    explicit StocksSettingsContent(Services services, QWidget* parent = nullptr);
    ~StocksSettingsContent() override;

    void moveStock(const QString& symbol, int offset);
    void removeStock(const QString& symbol);
    // Follows the stock; on success the search field empties. False when the list is full.
    bool addStock(const StockInfo& info);
    // False when switching on was refused (20 alerts are on).
    bool setAlertActive(const PriceAlert& alert, bool on);
    void deleteAlert(const PriceAlert& alert);
    std::optional<double> currentPrice(const QString& symbol) const;

    struct StockRow {
        QString symbol;
        QLabel* detail;
        QLabel* price; // hidden without a quote
        QAbstractButton* up;
        QAbstractButton* down;
        QAbstractButton* remove;
    };
    struct AlertRow {
        QString id;
        QLabel* title;
        QLabel* detail; // hidden unless the alert fired
        SettingsSwitch* toggle;
        QAbstractButton* remove;
    };
    const QList<StockRow>& stockRows() const { return m_stockRows; }
    const QList<AlertRow>& alertRows() const { return m_alertRows; }
    // The texts under the search field: one per hit ("AAPL  Apple"), or the one message shown.
    QStringList resultTexts() const;
    // The "Add" buttons of the hits, by symbol (a followed hit has none).
    QHash<QString, QPushButton*> addButtons() const { return m_addButtons; }
    SettingsTextField* searchField() const { return m_field; }
    SettingsMenuPicker* intervalPicker() const { return m_interval; }
    QList<SettingsGroup*> groups() const;
    QString emptyListText() const;
    QString emptyAlertsText() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void refreshStocks();
    void refreshResults();
    void refreshAlerts();
    QWidget* stockRow(const QString& symbol, qsizetype index, qsizetype count);
    QWidget* resultRow(const StockSearchResult& hit, bool followed);
    QWidget* alertRow(const PriceAlert& alert);

    Services m_services;
    std::unique_ptr<AddStockSearch> m_search;
    SettingsGroup* m_stocksGroup = nullptr;
    SettingsGroup* m_closedGroup = nullptr;
    SettingsGroup* m_dataGroup = nullptr;
    SettingsGroup* m_alertsGroup = nullptr;
    QWidget* m_list = nullptr;
    QVBoxLayout* m_listLayout = nullptr;
    SettingsTextField* m_field = nullptr;
    QWidget* m_results = nullptr;
    QVBoxLayout* m_resultsLayout = nullptr;
    QWidget* m_alerts = nullptr;
    QVBoxLayout* m_alertsLayout = nullptr;
    SettingsMenuPicker* m_interval = nullptr;
    QList<StockRow> m_stockRows;
    QList<AlertRow> m_alertRows;
    QHash<QString, QPushButton*> m_addButtons;
    QStringList m_resultTexts;
    QString m_emptyList;
    QString m_emptyAlerts;
    Observer m_stocksObserver;
    Observer m_resultsObserver;
    Observer m_alertsObserver;
    Observer m_enabledObserver;
};

} // namespace lumrik

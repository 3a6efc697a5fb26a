#pragma once

#include "common/Task.h"
#include "markets/alerts/PriceAlert.h"
#include "markets/data/CryptoPrice.h"
#include "net/MarketDataError.h"
#include "platform/Observation.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace lumrik {

class Clock;
class CustomCoinStore;
class PriceAlertCenter;
class PriceAlertStore;
class SettingsManager;
class SettingsMenuPicker;
class SettingsRow;
class SettingsTextField;

// The settings window's price alerts page: the master switch and whether the desktop shows notifications,
// a form that adds an alert on a watchlist coin in the display currency, and the list of the coin alerts
// with their repeat menu, switch (or re-arm button) and delete button. Stock alerts are kept apart and not
// shown here. The page follows the store, the alert centre's prices and the settings it reads.
class AlertsSettingsContent : public QWidget {
    Q_OBJECT
public:
    struct Services {
        PriceAlertStore& store;
        SettingsManager& settings;
        const Clock& clock;
        const CustomCoinStore& customCoins; // the names of the coins not built in
        PriceAlertCenter* center = nullptr; // latest prices and rates; none in some tests
        // Answers whether a notification service runs (asynchronously).
        std::function<void(std::function<void(bool)>)> notificationsAvailable;
        // Prices of coins in a currency (the market data router's `prices`); none: the page fetches nothing.
        std::function<Task<MarketResult<QList<CryptoPrice>>>(QStringList, QString)> fetchPrices;
    };

    explicit AlertsSettingsContent(Services services, QWidget* parent = nullptr);

    // The first watchlist coin the catalogue (or customCoins) knows, else "BTC".
    static QString initialCoin(const QStringList& watchlist, const CustomCoinStore& customCoins);

    void setCoin(const QString& coinId);
    void setDirection(PriceAlert::Direction direction);
    void setRepeatChoice(const RepeatChoice& choice) { m_repeat = choice; }
    void setPriceText(const QString& text);
    // Adds the typed alert, or says why not.
    void addAlert();

    const QString& coin() const { return m_coin; }
    QString priceText() const { return m_priceText; }
    std::optional<QString> formMessage() const { return m_formMessage; }
    // The price of the form's coin in the display currency: the alert centre's, else the page's own fetch.
    std::optional<double> selectedCoinPrice() const;
    QPushButton* addButton() const { return m_add; }
    SettingsTextField* priceField() const { return m_field; }
    SettingsMenuPicker* coinPicker() const { return m_coinPicker; }
    QString notificationText() const;
    // The rows of "Your alerts".
    QList<SettingsRow*> alertRows() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    std::optional<double> centrePrice() const;
    QString quoteKey() const;
    // Fetches the form coin's price once when the centre has none; a newer fetch or hiding drops the answer.
    void loadQuote();
    void refreshForm();
    void refreshList();
    void fillList();
    SettingsRow* alertRow(const PriceAlert& alert, QWidget* parent);

    Services m_services;
    QString m_coin;
    PriceAlert::Direction m_direction = PriceAlert::Direction::above;
    RepeatChoice m_repeat = RepeatChoice::once();
    QString m_priceText;
    std::optional<QString> m_formMessage;
    std::optional<CryptoPrice> m_quote;
    QString m_quoteKey;                // coin and currency of the last fetch started while shown
    std::shared_ptr<int> m_quoteFetch; // the running fetch wants its answer while this lives
    bool m_quoteQueued = false;

    SettingsMenuPicker* m_coinPicker = nullptr;
    SettingsRow* m_targetRow = nullptr;
    SettingsTextField* m_field = nullptr;
    QLabel* m_currencyLabel = nullptr;
    QLabel* m_message = nullptr;
    QPushButton* m_add = nullptr;
    QLabel* m_notification = nullptr;
    QWidget* m_list = nullptr;
    QVBoxLayout* m_listLayout = nullptr;
    Observer m_coinsObserver;
    Observer m_formObserver;
    Observer m_listObserver;
};

} // namespace lumrik

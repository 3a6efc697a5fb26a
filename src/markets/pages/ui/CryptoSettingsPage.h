#pragma once

#include "platform/Observation.h"

#include <QWidget>

#include <functional>

namespace lumrik {

struct MarketServices;

class PriceAlertStore;
class SettingsGroup;
class SettingsManager;
class SettingsNavigationRow;
class SettingsRouter;

// The Finance section of the settings window: whether coins and stocks show in the notch and whether
// they share one Markets section, the coin watchlist, the stocks, the display currency and the colouring
// of changes, prices in the closed notch and their rotation, the refresh interval and a way to the price
// alerts. Every control writes one setting at once; the page holds no state.
class CryptoSettingsContent : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDividerInset = 56;

    struct Parts {
        // The watchlist and stocks blocks (tests hand in light stand-ins).
        std::function<QWidget*()> watchlist;
        std::function<QWidget*()> stocks;
        bool relayConfigured = false;
    };

    CryptoSettingsContent(SettingsManager& settings, PriceAlertStore& alerts, SettingsRouter& router,
                          Parts parts, QWidget* parent = nullptr);

    SettingsGroup* modulesGroup() const { return m_modules; }
    QWidget* watchlist() const { return m_watchlist; }
    QWidget* stocks() const { return m_stocks; }
    SettingsGroup* closedNotchGroup() const { return m_closedNotch; }
    QWidget* rotationBlock() const { return m_rotation; }
    SettingsGroup* marketDataGroup() const { return m_marketData; }
    SettingsNavigationRow* alertsRow() const { return m_alertsRow; }

    // "4 seconds": the whole seconds of a value, cut towards zero.
    static QString secondsText(double seconds);
    // The Price alerts row's subtitle for a number of alerts.
    static QString alertsSubtitle(int count);

private:
    SettingsManager& m_settings;
    SettingsGroup* m_modules = nullptr;
    QWidget* m_watchlist = nullptr;
    QWidget* m_stocks = nullptr;
    SettingsGroup* m_closedNotch = nullptr;
    QWidget* m_rotation = nullptr;
    SettingsGroup* m_marketData = nullptr;
    SettingsNavigationRow* m_alertsRow = nullptr;
    Observer m_alertsWatch;
};

// Over the market services (which outlive the page); registered with SettingsPages::add.
namespace CryptoSettingsPage {
QWidget* make(QWidget* parent, const MarketServices& markets);
}

} // namespace lumrik

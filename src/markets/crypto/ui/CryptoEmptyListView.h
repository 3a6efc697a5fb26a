#pragma once

#include "platform/Observation.h"
#include "platform/Scheduler.h"

#include <QWidget>

class QPushButton;

namespace lumrik {

class CryptoViewModel;
class SettingsManager;
class SettingsRouter;
class ChartLoadingIndicator;

// The crypto page while no coin can be shown. It says why (no coins on the watchlist, prices
// unavailable, prices loading) and, with an empty watchlist, offers "Add coins", which closes the notch
// and opens the settings at the crypto section 0.3 s later.
class CryptoEmptyListView : public QWidget {
    Q_OBJECT
public:
    enum class State { NoCoins, Unavailable, Loading };
    static constexpr double kOpenSettingsDelay = 0.3;

    // router: where "Add coins" leaves the crypto section and asks for the settings window.
    CryptoEmptyListView(CryptoViewModel& viewModel, SettingsManager& settings, SettingsRouter& router,
                        Scheduler& scheduler, QWidget* parent = nullptr);
    ~CryptoEmptyListView() override;

    static State state(bool watchlistEmpty, bool pricesUnavailable);
    State state() const { return m_state; }
    QString title() const;
    QString detail() const;
    void openCryptoSettings();
    QPushButton* addButton() const { return m_add; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutChildren();

    CryptoViewModel& m_viewModel;
    SettingsManager& m_settings;
    SettingsRouter& m_router;
    Scheduler& m_scheduler;
    State m_state = State::Loading;
    QPushButton* m_add;
    ChartLoadingIndicator* m_spinner;
    ScheduledTask m_openSettings;
    Observer m_observer;
};

} // namespace lumrik

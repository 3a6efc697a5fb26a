#pragma once

#include "common/ui/OverlayPresentation.h"
#include "markets/crypto/WatchlistSearchModel.h"
#include "platform/Observation.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace lumrik {

class AddCoinSheet;
class Clock;
class CoinStripView;
class CryptoViewModel;
class CustomCoinStore;
struct MarketLogos;
class Scheduler;
class SettingsManager;
class StripInteractionSink;
class WatchlistFocusRequest;

// The watchlist part of the crypto page: the coin strip along its bottom, filled from the price store in
// watchlist order with the view model's coin selected, and the add-coin sheet the strip's plus button
// lays over the page (taking the keyboard, as the user asked for it). The sheet comes and goes on the pages'
// spring: it rises in from below while it fades in, and the page behind it (the strip here, the rest of the
// page through sheetPresence) shrinks towards its top and dims. Choices go to the view model and the
// settings store; focus requests of coins just added are handed to the view model.
class CryptoWatchlistHost : public QWidget {
    Q_OBJECT
public:
    struct Environment {
        SettingsManager& settings;
        Clock& clock;
        Scheduler& scheduler;
        const MarketLogos& logos;
        WatchlistFocusRequest& focus;
        CustomCoinStore& customCoins;
        WatchlistSearchModel::Search search; // the add sheet's coin search
        StripInteractionSink* sink = nullptr;
    };

    CryptoWatchlistHost(CryptoViewModel& viewModel, Environment environment, QWidget* parent = nullptr);
    ~CryptoWatchlistHost() override;

    CoinStripView* strip() const { return m_strip; }
    AddCoinSheet* sheet() const;
    void openSheet();
    // atOnce: without the sheet's leaving motion (the page goes away).
    void closeSheet(bool atOnce = false);
    void setReduceMotion(bool reduceMotion) { m_presentation.setReduceMotion(reduceMotion); }
    const OverlayPresentation& sheetPresentation() const { return m_presentation; }

Q_SIGNALS:
    // The add-coin sheet opened (true) or closed (false).
    void sheetShown(bool shown);
    // How far the sheet is on its way in (0 gone … 1 shown), at each frame of its motion.
    void sheetPresence(double presence);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void layoutChildren();
    void setSheetPresence(double presence);

    CryptoViewModel& m_viewModel;
    Environment m_environment;
    CoinStripView* m_strip;
    QPointer<AddCoinSheet> m_sheet;
    QPointer<AddCoinSheet> m_leavingSheet;
    OverlayPresentation m_presentation;
    Observer m_observer;
    Observer m_focusObserver;
};

} // namespace lumrik
